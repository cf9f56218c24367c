#pragma once
// Clips what is drawn below it, and the pointer hits there, to its rectangle; needs no graphic.
#include "engine/object/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine

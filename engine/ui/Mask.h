#pragma once
// Clips what is drawn below it, and the pointer hits there, to its own rectangle. The graphic on
// its object is drawn only with showMaskGraphic; the mask graphic's shape is not used, only the
// rectangle.
#include "engine/object/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Graphic;

class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine

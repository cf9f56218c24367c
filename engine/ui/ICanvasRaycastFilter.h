#pragma once
// A component that can veto pointer hits on the graphics at or below its object: canvas groups
// that do not block raycasts, masks outside their rectangle.
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // eventCamera is null for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine

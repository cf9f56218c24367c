/*
 * Accepts a pointer hit only inside the object's rectangle; a mask that is inactive, or has no
 * RectTransform, filters nothing and accepts every point.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = RectTransform::Of(sceneObject());
    if (!isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace engine

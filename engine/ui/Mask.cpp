/*
 * Limits raycasts to the mask's own rectangle and exposes the graphic found on the same object.
 */
#include "engine/ui/Mask.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = RectTransform::Of(sceneObject());
    // A disabled mask, or one without a rectangle, restricts nothing, so every point counts as
    // valid.
    if (!isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void Mask::VisitFields(FieldVisitor& visitor) { visitor.Field("showMaskGraphic", showMaskGraphic); }

}  // namespace engine

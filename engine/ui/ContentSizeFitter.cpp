#include "engine/ui/ContentSizeFitter.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutHorizontal() { FitAlongAxis(0); }

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = RectTransform::Of(sceneObject());
    if (fit == FitMode::Unconstrained || !rect) return;
    // Unconstrained has already returned, so whatever is not MinSize here takes the preferred
    // size.
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void ContentSizeFitter::VisitFields(FieldVisitor& visitor) {
    visitor.Field("horizontalFit", horizontalFit);
    visitor.Field("verticalFit", verticalFit);
}

}  // namespace engine

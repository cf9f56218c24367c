/*
 * Measures the box around the rectangles chosen by fitType and writes its width, height or both to
 * this object's sizeDelta. UpdateSize does the work, either on a direct call or each frame through
 * Update when autoUpdate is set. CountedChildren makes the selection afresh each time, so added
 * and removed children are noticed. Only the size is written here, not the position.
 */
#include "game/ui/layout/FitToChildrenSize.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/layout/ActiveSubtree.h"

namespace lawn {

void FitToChildrenSize::DescribeType(engine::TypeBuilder<FitToChildrenSize>& type) {
    type.Base<engine::Component>().Factory();
}

void FitToChildrenSize::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("fitType", fitType);
    visitor.Field("orientation", orientation);
    visitor.Field("childNameToIgnore", childNameToIgnore);
    visitor.Field("autoUpdate", autoUpdate);
}

void FitToChildrenSize::Awake() { Initialize(); }

void FitToChildrenSize::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    rectTransform = engine::RectTransform::Of(sceneObject());
}

void FitToChildrenSize::Update() {
    if (autoUpdate) UpdateSize();
}

std::vector<engine::RectTransform*> FitToChildrenSize::CountedChildren() const {
    std::vector<engine::RectTransform*> children;
    switch (fitType) {
        // Direct children count even when inactive; the other two kinds go through Collect, which
        // skips inactive branches.
        case FitType::TopChildren:
            for (const auto& child : sceneObject().Children())
                if (auto* rect = engine::RectTransform::Of(*child)) children.push_back(rect);
            return children;
        case FitType::AllChildren: ActiveSubtree::Collect(sceneObject(), children); return children;
        case FitType::ContentSizeFitter: {
            std::vector<engine::ContentSizeFitter*> fitters;
            ActiveSubtree::Collect(sceneObject(), fitters);
            for (engine::ContentSizeFitter* fitter : fitters)
                if (auto* rect = engine::RectTransform::Of(fitter->sceneObject())) children.push_back(rect);
            return children;
        }
    }
    // Reached only when fitType holds a number that none of the enumerators has.
    throw engine::ArgumentOutOfRangeError("fitType", std::to_string(static_cast<int>(fitType)));
}

void FitToChildrenSize::UpdateSize() {
    Initialize();
    std::vector<engine::RectTransform*> children = CountedChildren();
    if (!rectTransform) return;
    constexpr float Largest = std::numeric_limits<float>::max();
    // The box starts inside out, so the first corner replaces both ends on each axis. Corners at x
    // = -20 and x = 80 leave min.x at -20 and max.x at 80, a width of 100.
    engine::Vector2 min(Largest, Largest);
    engine::Vector2 max(-Largest, -Largest);
    bool counted = false;
    for (engine::RectTransform* child : children) {
        // Each rectangle is tested by its own name only. With AllChildren, the descendants of an
        // ignored child are therefore still counted.
        if (child->sceneObject().name == childNameToIgnore) continue;
        counted = true;
        for (const engine::Vector3& corner : child->GetWorldCorners()) {
            // Corners are brought into this rectangle's space, so that children at different
            // depths and scales are compared in the same units.
            engine::Vector3 local = rectTransform->InverseTransformPoint(corner);
            min = {std::min(min.x, local.x), std::min(min.y, local.y)};
            max = {std::max(max.x, local.x), std::max(max.y, local.y)};
        }
    }
    // Nothing to fit to: an infinite size would wreck every layout above.
    if (!counted) return;
    engine::Vector2 fitted = max - min;
    engine::Vector2 current = rectTransform->sizeDelta();
    // The axis left out keeps its present value: a box of 100 by 40 over a current size of 60 by
    // 30 gives 100 by 30 for Horizontal.
    switch (orientation) {
        case OrientationType::Both: rectTransform->SetSizeDelta(fitted); break;
        case OrientationType::Horizontal: rectTransform->SetSizeDelta({fitted.x, current.y}); break;
        case OrientationType::Vertical: rectTransform->SetSizeDelta({current.x, fitted.y}); break;
    }
}

}  // namespace lawn

#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

const CanvasGroup* CanvasGroup::ParentGroup() const {
    if (ignoreParentGroups) return nullptr;
    for (const SceneObject* o = sceneObject().parent(); o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) return group;
    return nullptr;
}

float CanvasGroup::EffectiveAlpha() const {
    float product = alpha_;
    for (const CanvasGroup* g = ParentGroup(); g; g = g->ParentGroup()) product *= g->alpha_;
    return product;
}

bool CanvasGroup::IsInteractableInHierarchy() const {
    for (const CanvasGroup* g = this; g; g = g->ParentGroup())
        if (!g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsInHierarchy() const {
    for (const CanvasGroup* g = this; g; g = g->ParentGroup())
        if (!g->blocksRaycasts) return false;
    return true;
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha_);
    if (visitor.IsReading()) SetAlpha(alpha_);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksRaycasts", blocksRaycasts);
    visitor.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine

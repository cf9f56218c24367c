/*
 * Works out the combined opacity and input switches of nested groups by stepping from one enabled
 * group to the next one above it. The static queries find the nearest group for an object and hand
 * over to that group's own walk, falling back to opaque and permissive when there is none. Nothing
 * is cached, so each query reflects the parents and flags of the moment.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

namespace {

const CanvasGroup* EnabledGroupOn(const SceneObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled()) return group;
    return nullptr;
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

const CanvasGroup* CanvasGroup::NearestGroup(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* group = EnabledGroupOn(*o)) return group;
    return nullptr;
}

// The flag tested is that of the group the call is made on, so a walk built on this method still
// counts a group that ignores its parents and then ends there.
const CanvasGroup* CanvasGroup::ParentGroup() const {
    if (ignoreParentGroups) return nullptr;
    const SceneObject* parent = sceneObject().parent();
    return parent ? NearestGroup(*parent) : nullptr;
}

float CanvasGroup::EffectiveAlpha() const {
    float product = alpha_;
    // Alphas of 0.5 here, 0.5 on the next group and 0.8 above that give 0.2; if the middle group
    // ignores its parents, the result is 0.25.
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

float CanvasGroup::GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = NearestGroup(object);
    return group ? group->EffectiveAlpha() : 1.0f;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    const CanvasGroup* group = NearestGroup(object);
    return !group || group->IsInteractableInHierarchy();
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
    const CanvasGroup* group = NearestGroup(object);
    return !group || group->BlocksRaycastsInHierarchy();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts; }

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha_);
    // Reading writes alpha_ directly, so the value goes through the setter to get back into range.
    if (visitor.IsReading()) SetAlpha(alpha_);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksRaycasts", blocksRaycasts);
    visitor.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine

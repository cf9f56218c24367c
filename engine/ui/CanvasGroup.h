#pragma once
// Opacity and input switches for a UI subtree. Groups nest: the effective alpha is the product of
// the alphas up the parents, and a subtree is interactable (or blocks raycasts) only while every
// group above it says so, up to a group that ignores its parents. A disabled group counts as
// absent.
#include "engine/object/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1]; NaN reads as 0.
    void SetAlpha(float value);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // This group's alpha times the alphas of the enclosing groups.
    float EffectiveAlpha() const;
    bool IsInteractableInHierarchy() const;
    bool BlocksRaycastsInHierarchy() const;

    // The same for whatever sits on an object: the groups on it and above it count.
    static float GroupAlpha(const SceneObject& object);
    static bool GroupsAllowInteraction(const SceneObject& object);
    static bool GroupsBlockRaycasts(const SceneObject& object);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    // The nearest enabled group above this one's object, or null.
    const CanvasGroup* ParentGroup() const;
    // The nearest enabled group on the object or above it.
    static const CanvasGroup* NearestGroup(const SceneObject& object);

    float alpha_ = 1.0f;
};

}  // namespace engine

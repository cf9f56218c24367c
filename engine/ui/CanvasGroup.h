#pragma once
// Opacity and input switches for a UI subtree. Groups nest: the effective alpha is the product of
// the alphas up the parents, and a subtree is interactable (or blocks raycasts) only while every
// group above it says so, up to a group that ignores its parents.
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component {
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

    void VisitFields(FieldVisitor& visitor) override;

private:
    // The nearest group above this one's object, or null.
    const CanvasGroup* ParentGroup() const;

    float alpha_ = 1.0f;
};

}  // namespace engine

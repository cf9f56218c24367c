/*
 * Awake finds the animator on the same object; each move callback then applies its root motion,
 * records the scaled delta and undoes the shift.
 */
#include "game/core/scene/AnimatorRootMotionExtractor.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void AnimatorRootMotionExtractor::DescribeType(engine::TypeBuilder<AnimatorRootMotionExtractor>& type) {
    type.Base<engine::Component>().Factory();
}

void AnimatorRootMotionExtractor::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("deltaMultiplier", deltaMultiplier);
}

void AnimatorRootMotionExtractor::Awake() { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void AnimatorRootMotionExtractor::OnAnimatorMove() {
    engine::Animator* live = animator.Get();
    if (!live) return;
    live->ApplyBuiltinRootMotion();
    rootMotionDelta = live->deltaPosition() * deltaMultiplier;
    // Only the position is reset; rotation from the root motion stays on the object.
    transform().SetLocalPosition(engine::Vector3::Zero());
}

}  // namespace lawn

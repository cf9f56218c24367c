#pragma once
// Keeps an animated model in place while its animator computes root motion: each frame the
// controller's root motion is applied, its position delta (times deltaMultiplier) is kept as
// RootMotionDelta for a reader, and the model goes back to its local origin.
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class AnimatorRootMotionExtractor : public engine::Component, public engine::IAnimatorMoveHandler {
public:
    static void DescribeType(engine::TypeBuilder<AnimatorRootMotionExtractor>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Vector3 RootMotionDelta() const { return rootMotionDelta; }
    void OnAnimatorMove() override;

    float deltaMultiplier = 1.0f;

protected:
    void Awake() override;

private:
    engine::Vector3 rootMotionDelta;
    engine::Ref<engine::Animator> animator;
};

}  // namespace lawn

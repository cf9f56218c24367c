/*
 * Pops the object's scale with a delay and two equal tweens, measured against the scale captured
 * at initialisation. Starting resets to that scale at once, while stopping eases back to it from
 * wherever the pop was interrupted.
 */
#include "game/ui/attract/AttractAnimationPopup.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void AttractAnimationPopup::DescribeType(engine::TypeBuilder<AttractAnimationPopup>& type) {
    type.Base<AttractAnimation>().Factory();
}

void AttractAnimationPopup::VisitFields(engine::FieldVisitor& visitor) {
    AttractAnimation::VisitFields(visitor);
    visitor.Field("scaleMultiplier", scaleMultiplier);
    visitor.Field("initialScale", initialScale);
}

void AttractAnimationPopup::OnInitialize() {
    AttractAnimation::OnInitialize();
    // Replaces a value read by VisitFields with the transform's scale at this moment.
    initialScale = transform().localScale();
}

engine::Sequence AttractAnimationPopup::NewPopSequence() {
    // Always from the initial scale, so a pop during a pop never stacks the multiplier.
    transform().SetLocalScale(initialScale);
    return NewSequence()
        .AppendInterval(delay)
        .Append(engine::TweenScale(transform(), initialScale * scaleMultiplier, duration / 2.0f))
        .Append(engine::TweenScale(transform(), initialScale, duration / 2.0f));
}

void AttractAnimationPopup::StartAnimation() {
    BeginTransition(true);
    NewPopSequence();
}

void AttractAnimationPopup::StopAnimation() {
    BeginTransition(false);
    NewSequence().Append(engine::TweenScale(transform(), initialScale, duration / 2.0f));
}

}  // namespace lawn

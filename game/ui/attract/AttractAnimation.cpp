/*
 * Holds the state and tween bookkeeping that the concrete animations build on. Their starts and
 * stops go through BeginTransition, then queue new tweens with NewSequence under the same id,
 * which is how a later KillTweens finds them. The base StartAnimation and StopAnimation change the
 * playing flag alone.
 */
#include "game/ui/attract/AttractAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void AttractAnimation::DescribeType(engine::TypeBuilder<AttractAnimation>& type) { type.Base<engine::Component>(); }

void AttractAnimation::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("delay", delay);
    visitor.Field("duration", duration);
    visitor.Field("autoPlay", autoPlay);
}

void AttractAnimation::Awake() { TryInitialize(); }

void AttractAnimation::OnEnable() {
    if (autoPlay) StartAnimation();
}

void AttractAnimation::OnDisable() {
    if (autoPlay) StopAnimation();
}

void AttractAnimation::OnDestroy() { KillTweens(); }

void AttractAnimation::TryInitialize() {
    if (!isInitialized) OnInitialize();
}

void AttractAnimation::OnInitialize() {
    // Set before derived initialisation continues, so a nested TryInitialize returns at once and a
    // KillTweens made from there already takes effect.
    isInitialized = true;
    tweenId = InstanceId();
}

void AttractAnimation::StartAnimation() {
    TryInitialize();
    isPlaying = true;
}

void AttractAnimation::StopAnimation() {
    TryInitialize();
    isPlaying = false;
}

void AttractAnimation::BeginTransition(bool playing) {
    TryInitialize();
    isPlaying = playing;
    KillTweens();
}

void AttractAnimation::KillTweens() const {
    // Before initialisation tweenId is still 0, which is not this component's id, so there is
    // nothing to kill under it.
    if (isInitialized) engine::Tweens::Kill(tweenId);
}

engine::Sequence AttractAnimation::NewSequence() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetId(tweenId).SetTarget(this);
    return sequence;
}

}  // namespace lawn

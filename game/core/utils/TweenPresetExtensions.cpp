/*
 * Builds two-step sequences: a tween to an extreme value, then one to a resting value. The three
 * presets with a delay share UpAndSettle and differ in how they split the duration; PopupScale and
 * BlinkColor build their own because they return to a starting value and ease differently.
 */
#include "game/core/utils/TweenPresetExtensions.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace lawn::TweenPresetExtensions {

namespace {

using engine::Ease;

engine::Sequence StartSequence(float delay) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The pause comes on top of the preset's duration, which the callers split between the two
    // tweens only.
    if (delay > 0.0f) sequence.AppendInterval(delay);
    return sequence;
}

// Up to scaleMax, then to the settle scale, both out-sine.
engine::Sequence UpAndSettle(engine::Transform& transform, float delay, float scaleMax, float upDuration,
                             float settleScale, float settleDuration) {
    engine::Sequence sequence = StartSequence(delay);
    sequence.Append(engine::TweenScale(transform, scaleMax, upDuration).SetEase(Ease::OutSine));
    sequence.Append(engine::TweenScale(transform, settleScale, settleDuration).SetEase(Ease::OutSine));
    return sequence;
}

}  // namespace

engine::Sequence PopupScale(engine::Transform& transform, float scaleMultiplier, float duration) {
    // Read at the call, so the scale returns to what it was at that moment. From a scale of 2 with
    // multiplier 1.5 and duration 0.3, it goes to 3 in 0.1 and back to 2 in 0.2.
    engine::Vector3 former = transform.localScale();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenScale(transform, former * scaleMultiplier, duration / 3.0f).SetEase(Ease::OutSine));
    sequence.Append(engine::TweenScale(transform, former, 2.0f * duration / 3.0f).SetEase(Ease::InSine));
    return sequence;
}

engine::Sequence AppearAnimation(engine::Transform& transform, float duration, float scaleMax, float delay) {
    // No starting scale is set here: the first tween begins at the scale the transform has, so a
    // caller wanting growth from nothing sets it to zero beforehand.
    return UpAndSettle(transform, delay, scaleMax, duration / 2.0f, 1.0f, duration / 2.0f);
}

engine::Sequence PopupAnimation(engine::Transform& transform, float duration, float scaleMax, float delay) {
    return UpAndSettle(transform, delay, scaleMax, duration / 3.0f, 1.0f, 2.0f * duration / 3.0f);
}

engine::Sequence PopupGeneric(engine::Transform& transform, float duration, float scaleMax, float scaleMin, float delay,
                              float extremum01) {
    // extremum01 has to lie in 0..1, or one of the two durations turns negative. With duration 0.4
    // and extremum01 0.25 the rise takes 0.1 and the settling 0.3.
    return UpAndSettle(transform, delay, scaleMax, duration * extremum01, scaleMin, (1.0f - extremum01) * duration);
}

engine::Sequence BlinkColor(engine::Image& image, engine::Color blinkColor, float duration,
                            std::optional<engine::Color> finalColor) {
    // Taken before the blink changes the image, so without a finalColor the second tween leads
    // back to the colour at the call.
    engine::Color settle = finalColor.value_or(image.color());
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenColor(image, blinkColor, duration / 3.0f).SetEase(Ease::OutSine));
    sequence.Append(engine::TweenColor(image, settle, 2.0f * duration / 3.0f).SetEase(Ease::InSine));
    return sequence;
}

}  // namespace lawn::TweenPresetExtensions

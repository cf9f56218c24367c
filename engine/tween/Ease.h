#pragma once
// The eases of the tweening library: normalised curves of a tween's time t in [0, 1].
#include <cstdint>

namespace engine {

enum class Ease : std::int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every tween that sets no ease of its own runs on this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic amplitude below 1 is raised to 1; a period of 0 or less takes the default
// (0.3 of the duration, 0.45 for InOutElastic).
inline constexpr float kDefaultAmplitude = 1.0f;
inline constexpr float kDefaultPeriod = 0.0f;

// The eased value of t. t is clamped to [0, 1]; t = 0 gives exactly 0 and t = 1 exactly 1, so
// overshooting eases still start and end on their values. overshootOrAmplitude is the back eases'
// overshoot or the elastic eases' amplitude; period (a fraction of the duration) is the elastic
// eases' period. Both are ignored by the other eases. An unknown ease value evaluates as Linear.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);
// With the ease's own defaults: overshoot 1.70158 for the back eases, amplitude 1 and the default
// period for the elastic ones.
float EvaluateEase(Ease ease, float t);
// The overshoot or amplitude an ease takes when none is given.
float DefaultOvershootOrAmplitude(Ease ease);

}  // namespace engine

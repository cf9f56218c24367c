/*
 * Reads one value off an ease curve without running a tween.
 */
#include "game/core/utils/TweenEaseSampler.h"

namespace lawn::TweenEaseSampler {

float Evaluate(engine::Ease ease, float t01) { return engine::EvaluateEase(ease, t01, 1.0f, 1.0f); }

}  // namespace lawn::TweenEaseSampler

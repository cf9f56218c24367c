#pragma once
#include "engine/tween/Ease.h"

namespace lawn::TweenEaseSampler {

// The tweening library's ease at time t01 of a tween lasting 1, with overshoot or amplitude 1
// and period 1.
float Evaluate(engine::Ease ease, float t01);

}  // namespace lawn::TweenEaseSampler

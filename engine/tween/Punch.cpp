/*
 * Computes a damped sine from its arguments alone, keeping no state between calls.
 */
#include "engine/tween/Punch.h"

#include "engine/math/Mathf.h"

namespace engine {

float PunchCurve(float t, int vibrato, float elasticity) {
    // Negating the test sends a NaN t to 0 as well.
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const int swings = vibrato < 1 ? 1 : vibrato;
    const float e = elasticity > 0.0f ? Mathf::Min(elasticity, 1.0f) : 0.0f;  // NaN gives 0
    // Ten swings first peak at t = 0.025, where the angle is π/2.
    const float firstPeak = 1.0f / (4.0f * static_cast<float>(swings));
    float s = Mathf::Sin(2.0f * Mathf::PI * static_cast<float>(swings) * t);
    if (s < 0.0f) s *= e;
    const float a = t <= firstPeak ? 1.0f : (1.0f - t) / (1.0f - firstPeak);
    return a * s;
}

}  // namespace engine

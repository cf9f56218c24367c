/*
 * Evaluates a keyframed curve by finding the segment around a time and blending its end values and
 * tangents. The search relies on sorted keys, which SetKeys ensures for the keyframe constructor
 * and both factories too. Empty curves and times outside the keys are answered first, so the
 * search has a key on either side.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // Negated so that NaN, which fails every comparison, stops here instead of reaching the
    // search.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // The segment [k0, k1] with k0.time < time <= k1.time.
    auto next = std::lower_bound(keys_.begin(), keys_.end(), time,
                                 [](const Keyframe& key, float t) { return key.time < t; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // Above zero even with duplicate key times, since k0.time is strictly below `time`.
    const float span = k1.time - k0.time;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s. Values 0
    // and 10, span 2, tangents 5 and s = 0.5 give 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key remains and valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, tangent}, Keyframe{timeEnd, valueEnd, tangent, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

}  // namespace engine

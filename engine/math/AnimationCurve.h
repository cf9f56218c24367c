#pragma once
// An editor-set curve: keyframes (time, value, in and out tangents) joined by cubic Hermite
// segments. Outside the keys the curve holds the first or last value. A segment whose tangent is
// infinite is a step: it keeps its left value until the next key.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys. A NaN time gives the first key's value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

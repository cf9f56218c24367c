/*
 * Stateless arithmetic on floats and small vectors: ranges are mapped to and from 0..1, values are
 * snapped or rounded, directions become angles, and lists are averaged with small values weighing
 * more. The overloads lean on each other: the integer forms convert and pass on to the float
 * forms, and the vector Snap runs the scalar one per axis. Results depend on the arguments alone,
 * so call order does not matter.
 */
#include "game/core/utils/MathExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Numeric.h"
#include "engine/object/Transform.h"

namespace lawn::MathExtensions {

namespace Mathf = engine::Mathf;

// The tolerance is absolute and inclusive: a difference of exactly precision still counts as
// equal.
bool Approximately(float a, float b, float precision) { return Mathf::Abs(a - b) <= precision; }

float Normalize(float currentValue, float min, float max) { return (currentValue - min) / (max - min); }

// Clamping comes before the division, so the result then stays within 0..1 for min < max. For 12
// in 10..20 the result is 0.2, or 0.8 when inverse. min and max must differ.
float Normalize(float currentValue, float min, float max, bool inverse, bool clamp) {
    if (clamp) currentValue = Clamp(currentValue, min, max);
    float normalized = (currentValue - min) / (max - min);
    return inverse ? 1.0f - normalized : normalized;
}

float Denormalize(float currentValue, float max, float min) { return min + (max - min) * currentValue; }

float InverseLerp01(float input, float from, float to) {
    // Guards the division below. A descending range works too: 7 from 10 to 0 gives -3 / -10 =
    // 0.3.
    if (from == to) return 0.0f;
    return Mathf::Clamp01((input - from) / (to - from));
}

float InverseLerp01(std::uint64_t input, float from, float to) {
    // A float holds whole numbers exactly only up to 2^24, so larger inputs are rounded before the
    // division.
    return InverseLerp01(static_cast<float>(input), from, to);
}

float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax) {
    // Not clamped: an input outside its range lands equally far, in proportion, outside the output
    // range.
    return rangeOutputMin +
           (inputValue - rangeInputMin) / (rangeInputMax - rangeInputMin) * (rangeOutputMax - rangeOutputMin);
}

float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax) {
    return Remap(static_cast<float>(inputValue), static_cast<float>(rangeInputMin), static_cast<float>(rangeInputMax),
                 rangeOutputMin, rangeOutputMax);
}

float Clamp(float input, float min, float max) {
    if (input < min) return min;
    if (input > max) return max;
    return input;
}

// The product wraps before the halving, so results are the true sum only up to 46340; 65536 gives
// 65536 / 2 = 32768.
int Summation(int baseValue) { return engine::WrapMul(baseValue, engine::WrapAdd(baseValue, 1)) / 2; }

Vector2 GetBezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    float u = 1.0f - t;
    // The four weights sum to 1 for every t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve
    // starts at p0 and ends at p3.
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side) {
    // The step from one point to the other, turned a quarter counter-clockwise and scaled by side,
    // not normalised: (0, 0) to (1, 0) with side 1 gives (0, 1).
    return {(from.y - to.y) * side, -(from.x - to.x) * side};
}

float GetPseudoAngle(Vector2 position) {
    float q = position.y / (Mathf::Abs(position.x) + Mathf::Abs(position.y));
    // The left half plane is mirrored around 1 to keep the order: (1, 0) gives 0, (0, 1) gives 1,
    // (-1, 0) gives 2, while (0, -1) gives -1.
    return position.x < 0.0f ? 2.0f - q : q;
}

float RoundToOne(float data) {
    if (data > 0.0f) return 1.0f;
    if (data < 0.0f) return -1.0f;
    return 0.0f;
}

float RoundToDecimalPlaces(float value, int digits) {
    float multiplier = Mathf::Pow(10.0f, static_cast<float>(digits));
    // Negative digits round to tens or hundreds: 1234 with -2 goes through 12.34 and 12 to 1200.
    return Mathf::Round(value * multiplier) / multiplier;
}

float Snap(float value, float cellSize, float originOffset) {
    // Grid lines lie at multiples of cellSize minus originOffset: 2.3 with cell 1 and offset 0.5
    // becomes 2.8, rounds to 3, and returns 2.5.
    return Mathf::Round((value + originOffset) / cellSize) * cellSize - originOffset;
}

Vector3 Snap(Vector3 point, float cellSize, float originOffset) {
    return {Snap(point.x, cellSize, originOffset), Snap(point.y, cellSize, originOffset),
            Snap(point.z, cellSize, originOffset)};
}

float GetAngle(Vector3 direction, float correction) {
    return correction + Mathf::Atan2(direction.y, direction.x) * Mathf::Rad2Deg;
}

float GetAngleYPlane(Vector3 direction, float correction) {
    return correction + Mathf::Atan2(direction.z, direction.x) * Mathf::Rad2Deg;
}

float GetAngleXPlane(Vector3 direction, float correction) {
    // Measured from the z axis towards y, whereas the other angle helpers start from the x axis.
    return correction + Mathf::Atan2(direction.y, direction.z) * Mathf::Rad2Deg;
}

float GetAngleCorrect(Vector3 direction, float correction) {
    float angle = 180.0f + Mathf::Atan2(direction.y, direction.x) * Mathf::Rad2Deg + correction;
    // Ceil brings the angle into (-360, 0], and the next line lifts negatives: 370 becomes 370 -
    // 720 = -350, then 10.
    angle -= Mathf::Ceil(angle / 360.0f) * 360.0f;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

Vector3 ClampToWorldBounds(Vector3 worldPoint, const engine::Bounds& worldBounds, const engine::Transform& transform) {
    Vector3 local = transform.InverseTransformPoint(worldPoint);
    engine::Bounds localBounds(worldBounds.center, transform.InverseTransformVector(worldBounds.extents) * 2.0f);
    return localBounds.ClosestPoint(local);
}

float InverseWeightedAverageNormalized(std::span<const float> normalizedValues) {
    float weighted = 0.0f;
    float weights = 0.0f;
    for (float value : normalizedValues) {
        float v = Clamp(value, 0.0f, 1.0f);
        // Small values weigh most and a value of 1 weighs nothing: {0.2, 0.8} gives (0.16 + 0.16)
        // / (0.8 + 0.2) = 0.32.
        float weight = 1.0f - v;
        weighted += v * weight;
        weights += weight;
    }
    // No weight is left when the list is empty or every value is 1 or more; both give 0.
    return weights > 0.0f ? weighted / weights : 0.0f;
}

float InverseWeightedAverage(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float lo = 0.0f;
    float hi = 1.0f;
    for (float v : values) {
        lo = Mathf::Min(lo, v);
        hi = Mathf::Max(hi, v);
    }
    if (Mathf::Approximately(hi, lo)) return lo;
    float weighted = 0.0f;
    float weights = 0.0f;
    for (float v : values) {
        float d = (v - lo) / (hi - lo);
        weighted += d * (1.0f - d);
        weights += 1.0f - d;
    }
    return weights > 0.0f ? weighted / weights : 0.0f;
}

}  // namespace lawn::MathExtensions

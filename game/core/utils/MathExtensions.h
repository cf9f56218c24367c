#pragma once
// Scalar helpers for UI, camera and input code: normalising, remapping, snapping and angles.
// Angles are in degrees; rounding goes half to even.
#include <cstdint>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace lawn::MathExtensions {

using engine::Vector2;
using engine::Vector3;

bool Approximately(float a, float b, float precision);
// Unclamped.
float Normalize(float currentValue, float min, float max);
// Limited to [min, max] first when clamp; 1 - n when inverse.
float Normalize(float currentValue, float min, float max, bool inverse, bool clamp);
// Note the order: max before min.
float Denormalize(float currentValue, float max, float min);
// 0 when from equals to.
float InverseLerp01(float input, float from, float to);
float InverseLerp01(std::uint64_t input, float from, float to);
float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax);
float Remap(int inputValue, int rangeInputMin, int rangeInputMax, float rangeOutputMin, float rangeOutputMax);
float Clamp(float input, float min, float max);
// n (n + 1) / 2, wrapping like 32-bit integer arithmetic.
int Summation(int baseValue);
Vector2 GetBezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side);
// From -1 to 3, growing with the angle: cheaper than atan2 for sorting by direction.
float GetPseudoAngle(Vector2 position);
float RoundToOne(float data);
float RoundToDecimalPlaces(float value, int digits);
float Snap(float value, float cellSize, float originOffset);
Vector3 Snap(Vector3 point, float cellSize, float originOffset);
float GetAngle(Vector3 direction, float correction);
float GetAngleYPlane(Vector3 direction, float correction);
float GetAngleXPlane(Vector3 direction, float correction);
// 180 + the angle of (x, y) + correction, wrapped into [0, 360).
float GetAngleCorrect(Vector3 direction, float correction);
// The point in the transform's local space, clamped to a box around the bounds' centre whose
// size is the bounds' size converted into local space.
Vector3 ClampToWorldBounds(Vector3 worldPoint, const engine::Bounds& worldBounds, const engine::Transform& transform);
float InverseWeightedAverageNormalized(std::span<const float> normalizedValues);
float InverseWeightedAverage(std::span<const float> values);

}  // namespace lawn::MathExtensions

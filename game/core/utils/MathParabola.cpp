/*
 * Computes points on an arc by adding a parabolic lift to a straight interpolation, and measures
 * the length of such an arc. The three point overloads share one lift formula and differ in the
 * direction it is applied.
 */
#include "game/core/utils/MathParabola.h"

#include "engine/math/Mathf.h"

namespace lawn {

namespace {

// Zero at t = 0 and t = 1, with the peak of exactly height at t = 0.5; height 2 at t = 0.25 gives
// 2 - 0.5 = 1.5.
float Lift(float height, float t) { return 4.0f * height * t - 4.0f * height * t * t; }

}  // namespace

engine::Vector3 MathParabola::Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t) {
    engine::Vector3 mid = engine::Vector3::Lerp(start, end, t);
    return {mid.x, engine::Mathf::Lerp(start.y, end.y, t) + Lift(height, t), mid.z};
}

engine::Vector2 MathParabola::Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    engine::Vector2 mid = engine::Vector2::Lerp(start, end, t);
    return {mid.x, engine::Mathf::Lerp(start.y, end.y, t) + Lift(height, t)};
}

engine::Vector3 MathParabola::Parabola(engine::Vector3 start, engine::Vector3 end, engine::Vector3 height, float t) {
    engine::Vector3 mid = engine::Vector3::Lerp(start, end, t);
    return mid + height.Normalized() * Lift(height.Magnitude(), t);
}

float MathParabola::ParabolaLength(float distance, float height, float t) {
    float b = engine::Mathf::Sqrt(distance * distance + 16.0f * height * height);
    // Closed-form arc length; distance and height are both divisors, so both must be above zero.
    // Distance 3 and height 1 give b = 5 and 9/8 * ln 3 + 2.5, about 3.74.
    float length = distance * distance / (8.0f * height) * engine::Mathf::Log((b + 4.0f * height) / distance) + b / 2.0f;
    return length * t;
}

float MathParabola::ParabolaLength(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    return ParabolaLength(engine::Mathf::Abs(end.x - start.x), height, t);
}

}  // namespace lawn

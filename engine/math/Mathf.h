#pragma once
// Single-precision math helpers with the conventions the game relies on: transcendental functions
// are evaluated in double and narrowed (so results do not depend on the float libm), rounding
// goes half to even, and every float-to-int conversion is defined for NaN and overflow.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive (denormal) float, not FLT_EPSILON.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// What an unchecked float->int32 conversion gives on x86-64 for NaN and out-of-range inputs.
inline constexpr std::int32_t IntegerIndefinite = std::numeric_limits<std::int32_t>::min();

// Truncates toward zero; NaN and values outside the int32 range give INT32_MIN.
inline std::int32_t ToInt32(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return IntegerIndefinite;
    return static_cast<std::int32_t>(value);
}

inline float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
inline float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
inline float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
inline float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
inline float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
inline float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
inline float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
inline float Exp(float f) { return static_cast<float>(std::exp(static_cast<double>(f))); }
inline float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
inline float Log(float f, float base) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(base)));
}
inline float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
inline float Abs(float f) { return std::fabs(f); }
inline std::int32_t Abs(std::int32_t v) {
    // |INT32_MIN| wraps to itself instead of overflowing.
    return v < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : v;
}
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
constexpr std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
// Half to even, independent of the sign: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
inline float Round(float f) { return std::nearbyint(f); }
inline std::int32_t FloorToInt(float f) { return ToInt32(std::floor(static_cast<double>(f))); }
inline std::int32_t CeilToInt(float f) { return ToInt32(std::ceil(static_cast<double>(f))); }
inline std::int32_t RoundToInt(float f) { return ToInt32(std::nearbyint(static_cast<double>(f))); }

// 1 for zero and positive values (also +0 and -0), -1 for negative ones and NaN.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Defined when lo > hi too: v < lo gives lo, otherwise v > hi gives hi (so an inverted range
// yields lo below it and hi from lo up). NaN passes through.
constexpr float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
constexpr std::int32_t Clamp(std::int32_t value, std::int32_t lo, std::int32_t hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
// NaN gives 0, so a bad interpolation factor never spreads into positions or colours.
constexpr float Clamp01(float value) {
    if (!(value > 0.0f)) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

// Relative to the larger magnitude; the absolute floor is 8 x the smallest denormal, so near zero
// only values a few denormals apart count as equal.
inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps t into [0, length].
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

inline bool IsFinite(float f) { return std::isfinite(f); }

}  // namespace engine::Mathf

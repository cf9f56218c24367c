/*
 * Maps a time t to eased progress with closed formulas that keep no state, so calls can come in
 * any order. In shapes start slowly, many out shapes mirror them as 1 - in(1 - t), and the
 * piecewise in-out shapes join two halves that meet at 0.5. Back and elastic eases can leave 0..1
 * on the way.
 */
#include "game/core/utils/EasingFunctionsSingle.h"

#include "engine/math/Mathf.h"

namespace lawn::EasingFunctionsSingle {

namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

float Pow2(float x) { return engine::Mathf::Pow(2.0f, x); }

}  // namespace

float Linear(float t) { return t; }
float EaseInSine(float t) { return 1.0f - engine::Mathf::Cos(t * HalfPi); }
float EaseOutSine(float t) { return engine::Mathf::Sin(t * HalfPi); }
float EaseInOutSine(float t) { return -(engine::Mathf::Cos(Pi * t) - 1.0f) / 2.0f; }

float EaseInQuad(float t) { return t * t; }
float EaseOutQuad(float t) { return t * (2.0f - t); }
// Both pieces give 0.5 at t = 0.5 (the second as 3 * 0.5 - 1), so the switch makes no jump.
float EaseInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f; }

float EaseInCubic(float t) { return t * t * t; }
float EaseOutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float EaseInOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    // k is twice t - 1, so k * k supplies the factor 4 of the first half: t = 0.75 gives -0.25 *
    // 0.25 + 1 = 0.9375.
    const float k = 2.0f * t - 2.0f;
    return (t - 1.0f) * k * k + 1.0f;
}

float EaseInQuart(float t) { return t * t * t * t; }
float EaseOutQuart(float t) {
    const float u = t - 1.0f;
    // An even power loses the sign of u, so it is subtracted here, where the cubic and quintic
    // forms add theirs.
    return 1.0f - u * u * u * u;
}
float EaseInOutQuart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    const float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float EaseInQuint(float t) { return t * t * t * t * t; }
float EaseOutQuint(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float EaseInOutQuint(float t) {
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    const float u = t - 1.0f;
    return 1.0f + 16.0f * u * u * u * u * u;
}

// The power alone gives 2^-10, about 0.001, at t = 0; the exact test makes the ease start at 0.
float EaseInExpo(float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); }
float EaseOutExpo(float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); }
float EaseInOutExpo(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    const float u = 2.0f * t - 1.0f;
    if (2.0f * t < 1.0f) return Pow2(10.0f * u) / 2.0f;
    return (2.0f - Pow2(-10.0f * u)) / 2.0f;
}

float EaseInCirc(float t) { return -(engine::Mathf::Sqrt(1.0f - t * t) - 1.0f); }
float EaseOutCirc(float t) {
    const float u = t - 1.0f;
    return engine::Mathf::Sqrt(1.0f - u * u);
}
float EaseInOutCirc(float t) {
    const float w = 2.0f * t;
    // For t in 0..1 the squared value stays within 0..1 in both halves, which keeps the root's
    // argument from going negative.
    if (w < 1.0f) return -(engine::Mathf::Sqrt(1.0f - w * w) - 1.0f) / 2.0f;
    const float u = w - 2.0f;
    return (engine::Mathf::Sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}

// A positive m makes the curve dip below 0 until t reaches m / (m + 1): m = 1 and t = 0.25 give
// -0.03125.
float EaseInBack(float t, float m) { return t * t * ((m + 1.0f) * t - m); }
float EaseOutBack(float t, float m) {
    const float u = t - 1.0f;
    return u * u * (m + u * (m + 1.0f)) + 1.0f;
}
float EaseInOutBack(float t, float m) {
    const float k = 1.525f * m;
    const float w = 2.0f * t;
    if (w < 1.0f) return w * w / 2.0f * ((k + 1.0f) * w - k);
    const float u = w - 2.0f;
    return (u * u * (k + u * (k + 1.0f)) + 2.0f) / 2.0f;
}

namespace {

struct ElasticShape {
    float p;
    float q;
};

ElasticShape Elastic(float m) {
    const float p = 1.0f - m;
    // q is a quarter of the period p, which puts the sine at -1 where its power factor is 1. The
    // callers divide by p, so m must differ from 1.
    return {p, p / TwoPi * HalfPi};
}

}  // namespace

float EaseInElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    const auto [p, q] = Elastic(m);
    return -Pow2(10.0f * (t - 1.0f)) * engine::Mathf::Sin((t - 1.0f - q) * TwoPi / p);
}

float EaseOutElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    const auto [p, q] = Elastic(m);
    const float w = 2.0f * t;
    return 1.0f + Pow2(-10.0f * w) * engine::Mathf::Sin((w - q) * TwoPi / p);
}

float EaseInOutElastic(float t, float m) {
    if (t == 0.0f || t == 1.0f) return t;
    const auto [p, q] = Elastic(m);
    const float u = 2.0f * t - 1.0f;
    if (2.0f * t < 1.0f) return -0.5f * Pow2(10.0f * u) * engine::Mathf::Sin((u - q) * TwoPi / p);
    return 1.0f + 0.5f * Pow2(-10.0f * u) * engine::Mathf::Sin((u - q) * TwoPi / p);
}

float EaseOutBounce(float t) {
    // Four parabolas of equal steepness; neighbours meet at 1, and the later three bottom out at
    // 0.75, 0.9375 and 0.984375 in the middle of their intervals.
    if (t < 0.36363637f) return 7.5625f * t * t;
    if (t < 0.72727275f) {
        const float u = t - 0.54545456f;
        return 7.5625f * u * u + 0.75f;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {
        const float u = t - 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 0.95454544f;
    return 7.5625f * u * u + 0.984375f;
}

float EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }
float EaseInOutBounce(float t) {
    if (t < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * t)) / 2.0f;
    return EaseOutBounce(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
float SmootherStep(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }

}  // namespace lawn::EasingFunctionsSingle

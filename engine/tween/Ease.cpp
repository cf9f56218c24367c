/*
 * Maps a tween's progress to an eased value. EvaluateEase settles the two ends itself and passes
 * only values strictly between 0 and 1 to Evaluate, which picks the formula. That split matters
 * because some formulas miss their ends slightly: InExpo would give 2^-10, about 0.001, at t = 0.
 * One shape parameter serves as overshoot for the back eases and as amplitude for the elastic
 * ones, so its default depends on the ease.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas with the same steepness, since 7.5625 is 2.75 squared. Each added constant is the
// low point of a rebound, chosen so neighbouring arcs meet at 1: at t = 2 / 2.75 the second gives
// 0.25 + 0.75.
float Bounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

struct Elastic {
    float amplitude;
    float period;
    float shift;
};

Elastic ElasticShape(float amplitude, float period, float defaultPeriod) {
    float p = period > 0.0f ? period : defaultPeriod;
    // Below 1 the curve would not reach its end value at the first swing.
    if (amplitude < 1.0f) return {1.0f, p, p / 4.0f};
    // This shift makes amplitude * sin(shift * 2pi / period) equal 1, so OutElastic starts at -1 +
    // 1 = 0. Asin needs an argument of at most 1, which the test above ensures; for amplitude 1
    // the formula reduces to p / 4.
    return {amplitude, p, p / kTwoPi * Mathf::Asin(1.0f / amplitude)};
}

float InElastic(float t, float a, float period) {
    Elastic e = ElasticShape(a, period, 0.3f);
    float u = t - 1.0f;
    return -(e.amplitude * Mathf::Pow(2.0f, 10.0f * u) * Mathf::Sin((u - e.shift) * kTwoPi / e.period));
}

float OutElastic(float t, float a, float period) {
    Elastic e = ElasticShape(a, period, 0.3f);
    return e.amplitude * Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((t - e.shift) * kTwoPi / e.period) + 1.0f;
}

float InOutElastic(float t, float a, float period) {
    Elastic e = ElasticShape(a, period, 0.45f);
    // u runs from -1 to 1, growing the wave before the midpoint and damping it after. At u = 0 the
    // wave is -1, so both branches meet at 0.5.
    float u = 2.0f * t - 1.0f;
    float wave = e.amplitude * Mathf::Sin((u - e.shift) * kTwoPi / e.period);
    if (u < 0.0f) return -0.5f * Mathf::Pow(2.0f, 10.0f * u) * wave;
    return 0.5f * Mathf::Pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// Negative while t < s / (s + 1); with s = 1.70158 it dips to about -0.1 near t = 0.42.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// InBack mirrored, equal to 1 - InBack(1 - t), so it overshoots above 1 near the end.
float OutBack(float t, float s) {
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
    // Each half is scaled by 0.5, which would also halve the dip; the larger k keeps it at about
    // 0.1 for the default overshoot.
    float k = s * 1.525f;
    float w = 2.0f * t;
    if (w < 1.0f) return 0.5f * (w * w * ((k + 1.0f) * w - k));
    w -= 2.0f;
    return 0.5f * (w * w * ((k + 1.0f) * w + k) + 2.0f);
}

float InOutPower(float t, int power) {
    float w = 2.0f * t;
    float r = 1.0f;
    if (w < 1.0f) {
        for (int i = 0; i < power; ++i) r *= w;
        return 0.5f * r;
    }
    // The second half mirrors the first around (0.5, 0.5). For power 2 and t = 0.75, v = 0.5 and
    // the result is 1 - 0.5 * 0.25 = 0.875.
    float v = 2.0f - w;
    for (int i = 0; i < power; ++i) r *= v;
    return 1.0f - 0.5f * r;
}

float Evaluate(Ease ease, float t, float s, float period) {
    float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - Mathf::Cos(t * kHalfPi);
        case Ease::OutSine: return Mathf::Sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (Mathf::Cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - u * u * u * u;
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return Mathf::Pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - Mathf::Pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * Mathf::Pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * Mathf::Pow(2.0f, 10.0f - 20.0f * t);
        case Ease::InCirc: return 1.0f - Mathf::Sqrt(1.0f - t * t);
        case Ease::OutCirc: return Mathf::Sqrt(1.0f - u * u);
        case Ease::InOutCirc: {
            float w = 2.0f * t;
            if (w < 1.0f) return 0.5f * (1.0f - Mathf::Sqrt(1.0f - w * w));
            // Moves w to -1..0, so the root is 0 at the midpoint and both halves meet at 0.5.
            w -= 2.0f;
            return 0.5f * (Mathf::Sqrt(1.0f - w * w) + 1.0f);
        }
        case Ease::InElastic: return InElastic(t, s, period);
        case Ease::OutElastic: return OutElastic(t, s, period);
        case Ease::InOutElastic: return InOutElastic(t, s, period);
        case Ease::InBack: return InBack(t, s);
        case Ease::OutBack: return OutBack(t, s);
        case Ease::InOutBack: return InOutBack(t, s);
        case Ease::InBounce: return 1.0f - Bounce(u);
        case Ease::OutBounce: return Bounce(t);
        case Ease::InOutBounce:
            // Plays the mirrored bounce at double speed and half height, then the plain one. At t
            // = 0.25, Bounce(0.5) = 0.765625 gives about 0.117.
            if (t < 0.5f) return 0.5f * (1.0f - Bounce(1.0f - 2.0f * t));
            return 0.5f * Bounce(2.0f * t - 1.0f) + 0.5f;
    }
    return t;
}

bool IsElastic(Ease ease) {
    return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Written this way so that NaN lands on 0 as well.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

// The default period of 0 is a marker that ElasticShape replaces with 0.3, or 0.45 for
// InOutElastic.
float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, DefaultOvershootOrAmplitude(ease), kDefaultPeriod); }

// Eases that are neither back nor elastic also get the overshoot value, but their formulas never
// read it.
float DefaultOvershootOrAmplitude(Ease ease) { return IsElastic(ease) ? kDefaultAmplitude : kDefaultOvershoot; }

}  // namespace engine

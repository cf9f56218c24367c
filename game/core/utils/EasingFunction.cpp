/*
 * Evaluates easing curves from a start, an end and a progress value, nominally 0 to 1, and pairs
 * each curve with a function ending in D that gives its slope with respect to that value. Evaluate
 * looks a curve up by its enum entry and calls it through a pointer; the derivatives have a lookup
 * of their own. The functions are pure and share only the constants and helpers at the top, so a
 * change to a curve's shape must be repeated in its D partner. Linear and Spring clamp the value;
 * the other curves take it as given.
 */
#include "game/core/utils/EasingFunction.h"

#include "engine/math/Mathf.h"
#include "game/core/utils/EasingFunctionsSingle.h"

namespace lawn {

namespace {

using engine::Mathf::Cos;
using engine::Mathf::Sin;
using engine::Mathf::Sqrt;

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float Ln2 = EasingFunction::NATURAL_LOG_OF_2;
// Each pair differs by exactly 1, which makes the back curves land on the end: at v = 1, 2.70158 -
// 1.70158 = 1. The in-out pair is the first one with 1.70158 scaled by 1.525, which keeps the
// overshoot near 10% although each half is scaled down.
constexpr float BackIn = 1.70158f;
constexpr float BackOut = 2.70158f;
constexpr float BackInOutIn = 2.5949094f;
constexpr float BackInOutOut = 3.5949094f;
// Elastic period 0.3 and its phase shift 0.3 / 4.
constexpr float ElasticPeriod = 0.3f;
// A quarter of the period puts the sine at -1 when its argument is 0, so the elastic curves meet
// their resting value there.
constexpr float ElasticShift = 0.075f;

float Pow2(float x) { return engine::Mathf::Pow(2.0f, x); }
float Bounce(float x) { return EasingFunctionsSingle::EaseOutBounce(x); }

// Slope of the normalised out-bounce, branch by branch with the same thresholds.
float BounceSlope(float x) {
    // The slope jumps where two arcs meet: just below 0.3636 it is about 5.5, just above it about
    // -2.75, because the next parabola is centred on 0.5455.
    if (x < 0.36363637f) return 2.0f * 7.5625f * x;
    if (x < 0.72727275f) return 2.0f * 7.5625f * (x - 0.54545456f);
    if (static_cast<double>(x) < 2.5 / 2.75) return 2.0f * 7.5625f * (x - 0.8181818f);
    return 2.0f * 7.5625f * (x - 0.95454544f);
}

float ElasticPhase(float u) { return (u - ElasticShift) * TwoPi / ElasticPeriod; }
// The derivative of ElasticPhase, about 20.94; the chain rule brings it into the elastic slopes.
constexpr float ElasticFrequency = TwoPi / ElasticPeriod;

// The spring's shape f(c) = (sin(c·π·g(c))·(1 - c)^2.2 + c)·(1 + 1.2·(1 - c)), g(c) = 0.2 + 2.5·c³.
float SpringShape(float c) {
    // c must not exceed 1, since a negative base with the power 2.2 has no real value; Spring and
    // SpringD clamp first. The shape gives 0 at c = 0 and 1 at c = 1.
    return (Sin(c * Pi * (0.2f + 2.5f * c * c * c)) * engine::Mathf::Pow(1.0f - c, 2.2f) + c) * (1.0f + 1.2f * (1.0f - c));
}

float SpringSlope(float c) {
    const float g = 0.2f + 2.5f * c * c * c;
    const float gSlope = 7.5f * c * c;
    const float angle = c * Pi * g;
    const float h = engine::Mathf::Pow(1.0f - c, 2.2f);
    const float hSlope = -2.2f * engine::Mathf::Pow(1.0f - c, 1.2f);
    const float inner = Sin(angle) * h + c;
    // Product rule on sin(angle) * h, where the angle's own slope is π * (g + c * g'). The closing
    // 1 is the slope of the added c.
    const float innerSlope = Cos(angle) * Pi * (g + c * gSlope) * h + Sin(angle) * hSlope + 1.0f;
    const float outer = 1.0f + 1.2f * (1.0f - c);
    // Product rule again, with -1.2 as the slope of the outer factor. At c = 1 this gives 1 - 1.2
    // = -0.2: the spring settles on the end from above.
    return innerSlope * outer - 1.2f * inner;
}

}  // namespace

float EasingFunction::Evaluate(Ease easingFunction, float start, float end, float value) {
    Function function = GetEasingFunction(easingFunction);
    // A value without a curve yields 0, not the start.
    return function ? function(start, end, value) : 0.0f;
}

float EasingFunction::EaseInQuad(float s, float e, float v) {
    const float d = e - s;
    return s + d * v * v;
}
float EasingFunction::EaseOutQuad(float s, float e, float v) {
    const float d = e - s;
    // The minus sign turns v * (v - 2) positive: at v = 0.5 it is -0.75, so three quarters of the
    // way is done.
    return s - d * v * (v - 2.0f);
}
float EasingFunction::EaseInOutQuad(float s, float e, float v) {
    const float d = e - s;
    // In the in-out curves w runs from 0 to 2: below 1 the ease-in covers the first half of the
    // distance, from 1 on the ease-out covers the rest.
    const float w = 2.0f * v;
    if (w < 1.0f) return s + d * 0.5f * w * w;
    // At v = 0.75, w is 1.5 and the bracket is 0.5 * -1.5 - 1 = -1.75, giving 0.875 of the
    // distance.
    return s - d * 0.5f * ((w - 1.0f) * (w - 3.0f) - 1.0f);
}

float EasingFunction::EaseInCubic(float s, float e, float v) {
    const float d = e - s;
    return s + d * v * v * v;
}
float EasingFunction::EaseOutCubic(float s, float e, float v) {
    const float d = e - s;
    // Shifting by 1 moves the flat part of the power to the end: at v = 0.5, u is -0.5 and the
    // result 1 - 0.125 = 0.875.
    const float u = v - 1.0f;
    return s + d * (u * u * u + 1.0f);
}
float EasingFunction::EaseInOutCubic(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return s + d * 0.5f * w * w * w;
    // u runs from -1 to 0 here. Adding 2 before halving makes this half start at 0.5, where the
    // first one ended.
    const float u = w - 2.0f;
    return s + d * 0.5f * (u * u * u + 2.0f);
}

float EasingFunction::EaseInQuart(float s, float e, float v) {
    const float d = e - s;
    return s + d * v * v * v * v;
}
float EasingFunction::EaseOutQuart(float s, float e, float v) {
    const float d = e - s;
    const float u = v - 1.0f;
    // An even power loses the sign of u, so the term is subtracted here where the cubic and quint
    // versions add it: at v = 0.5, 1 - 0.0625 = 0.9375.
    return s - d * (u * u * u * u - 1.0f);
}
float EasingFunction::EaseInOutQuart(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return s + d * 0.5f * w * w * w * w;
    const float u = w - 2.0f;
    return s - d * 0.5f * (u * u * u * u - 2.0f);
}

float EasingFunction::EaseInQuint(float s, float e, float v) {
    const float d = e - s;
    return s + d * v * v * v * v * v;
}
float EasingFunction::EaseOutQuint(float s, float e, float v) {
    const float d = e - s;
    const float u = v - 1.0f;
    return s + d * (u * u * u * u * u + 1.0f);
}
float EasingFunction::EaseInOutQuint(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return s + d * 0.5f * w * w * w * w * w;
    const float u = w - 2.0f;
    return s + d * 0.5f * (u * u * u * u * u + 2.0f);
}

float EasingFunction::EaseInSine(float s, float e, float v) {
    const float d = e - s;
    // A quarter cosine wave taken from the end: at v = 2/3 the cosine is 0.5, so half the distance
    // is covered.
    return s + d - d * Cos(v * HalfPi);
}
float EasingFunction::EaseOutSine(float s, float e, float v) {
    const float d = e - s;
    return s + d * Sin(v * HalfPi);
}
float EasingFunction::EaseInOutSine(float s, float e, float v) {
    const float d = e - s;
    // Half a cosine wave, smooth throughout, so no split at the middle is needed.
    return s - d * 0.5f * (Cos(Pi * v) - 1.0f);
}

float EasingFunction::EaseInExpo(float s, float e, float v) {
    const float d = e - s;
    // The power never reaches 0, so at v = 0 the result is still 1/1024 of the distance past the
    // start; at v = 1 it is exact.
    return s + d * Pow2(10.0f * (v - 1.0f));
}
float EasingFunction::EaseOutExpo(float s, float e, float v) {
    const float d = e - s;
    // The reverse of the ease-in: exact at v = 0 and 1/1024 of the distance short of the end at v
    // = 1.
    return s + d * (1.0f - Pow2(-10.0f * v));
}
float EasingFunction::EaseInOutExpo(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    const float u = w - 1.0f;
    if (w < 1.0f) return s + d * 0.5f * Pow2(10.0f * u);
    // u is 0 at the middle, where both halves give 0.5. Each outer end is off by 1/2048 of the
    // distance.
    return s + d * 0.5f * (2.0f - Pow2(-10.0f * u));
}

float EasingFunction::EaseInCirc(float s, float e, float v) {
    const float d = e - s;
    // A quarter circle, defined for v from -1 to 1; beyond that the root's argument turns
    // negative.
    return s - d * (Sqrt(1.0f - v * v) - 1.0f);
}
float EasingFunction::EaseOutCirc(float s, float e, float v) {
    const float d = e - s;
    const float u = v - 1.0f;
    return s + d * Sqrt(1.0f - u * u);
}
float EasingFunction::EaseInOutCirc(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return s - d * 0.5f * (Sqrt(1.0f - w * w) - 1.0f);
    const float u = w - 2.0f;
    return s + d * 0.5f * (Sqrt(1.0f - u * u) + 1.0f);
}

float EasingFunction::Linear(float s, float e, float v) {
    const float d = e - s;
    return s + d * engine::Mathf::Clamp01(v);
}
float EasingFunction::Spring(float s, float e, float v) {
    const float d = e - s;
    return s + d * SpringShape(engine::Mathf::Clamp01(v));
}

float EasingFunction::EaseInBounce(float s, float e, float v) {
    const float d = e - s;
    // The out-bounce played backwards and subtracted from the end, so the two stay mirror images
    // when Bounce changes.
    return s + d - d * Bounce(1.0f - v);
}
float EasingFunction::EaseOutBounce(float s, float e, float v) {
    const float d = e - s;
    return s + d * Bounce(v);
}
float EasingFunction::EaseInOutBounce(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (v < 0.5f) return s + (d - d * Bounce(1.0f - w)) * 0.5f;
    return s + d * Bounce(w - 1.0f) * 0.5f + d * 0.5f;
}

float EasingFunction::EaseInBack(float s, float e, float v) {
    const float d = e - s;
    // Runs backwards first: the lowest point is near v = 0.42, about 10% of the distance before
    // the start, and the curve crosses the start again near 0.63.
    return s + d * v * v * (BackOut * v - BackIn);
}
float EasingFunction::EaseOutBack(float s, float e, float v) {
    const float d = e - s;
    const float u = v - 1.0f;
    // The ease-in mirrored around the middle, so it passes the end by about 10% near v = 0.58
    // before coming back.
    return s + d * (u * u * (BackOut * u + BackIn) + 1.0f);
}
float EasingFunction::EaseInOutBack(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return s + d * 0.5f * (w * w * (BackInOutOut * w - BackInOutIn));
    const float u = w - 2.0f;
    return s + d * 0.5f * (u * u * (BackInOutOut * u + BackInOutIn) + 2.0f);
}

float EasingFunction::EaseInElastic(float s, float e, float v) {
    const float d = e - s;
    // Exact comparison pins the start, where the formula alone would leave about 0.0005 of the
    // distance.
    if (v == 0.0f) return s;
    if (v == 1.0f) return s + d;
    const float u = v - 1.0f;
    // The power makes the swing grow towards the end. At u = 0 the sine is -1, and the minus sign
    // turns that into the full distance.
    return s - d * Pow2(10.0f * u) * Sin(ElasticPhase(u));
}
float EasingFunction::EaseOutElastic(float s, float e, float v) {
    const float d = e - s;
    if (v == 0.0f) return s;
    if (v == 1.0f) return s + d;
    // The swing decays around the end: at v = 0 the sine is -1 and cancels the distance, later
    // swings pass the end on both sides.
    return s + d + d * Pow2(-10.0f * v) * Sin(ElasticPhase(v));
}
float EasingFunction::EaseInOutElastic(float s, float e, float v) {
    const float d = e - s;
    if (v == 0.0f) return s;
    const float w = 2.0f * v;
    // True for v = 1, the only place where the formula's small remainder has to be cut off at the
    // end.
    if (w == 2.0f) return s + d;
    const float u = w - 1.0f;
    if (w < 1.0f) return s - d * 0.5f * Pow2(10.0f * u) * Sin(ElasticPhase(u));
    // At the middle u is 0 and the sine -1, so both branches give half the distance and join
    // without a step.
    return s + d + d * 0.5f * Pow2(-10.0f * u) * Sin(ElasticPhase(u));
}

// Derivatives with respect to the value.

float EasingFunction::EaseInQuadD(float s, float e, float v) { return 2.0f * (e - s) * v; }
float EasingFunction::EaseOutQuadD(float s, float e, float v) { return -2.0f * (e - s) * (v - 1.0f); }
float EasingFunction::EaseInOutQuadD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    // The curve's factor 0.5 cancels against the 2 from w = 2v, so the slope has the ease-in's
    // form with w in place of v. The other in-out slopes use the same cancellation.
    if (w < 1.0f) return 2.0f * d * w;
    return -2.0f * d * (w - 2.0f);
}

float EasingFunction::EaseInCubicD(float s, float e, float v) { return 3.0f * (e - s) * v * v; }
float EasingFunction::EaseOutCubicD(float s, float e, float v) {
    const float u = v - 1.0f;
    return 3.0f * (e - s) * u * u;
}
float EasingFunction::EaseInOutCubicD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return 3.0f * d * w * w;
    const float u = w - 2.0f;
    return 3.0f * d * u * u;
}

float EasingFunction::EaseInQuartD(float s, float e, float v) { return 4.0f * (e - s) * v * v * v; }
float EasingFunction::EaseOutQuartD(float s, float e, float v) {
    const float u = v - 1.0f;
    return -4.0f * (e - s) * u * u * u;
}
float EasingFunction::EaseInOutQuartD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return 4.0f * d * w * w * w;
    const float u = w - 2.0f;
    return -4.0f * d * u * u * u;
}

float EasingFunction::EaseInQuintD(float s, float e, float v) { return 5.0f * (e - s) * v * v * v * v; }
float EasingFunction::EaseOutQuintD(float s, float e, float v) {
    const float u = v - 1.0f;
    return 5.0f * (e - s) * u * u * u * u;
}
float EasingFunction::EaseInOutQuintD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return 5.0f * d * w * w * w * w;
    const float u = w - 2.0f;
    return 5.0f * d * u * u * u * u;
}

float EasingFunction::EaseInSineD(float s, float e, float v) { return (e - s) * HalfPi * Sin(v * HalfPi); }
float EasingFunction::EaseOutSineD(float s, float e, float v) { return (e - s) * HalfPi * Cos(v * HalfPi); }
float EasingFunction::EaseInOutSineD(float s, float e, float v) { return (e - s) * 0.5f * Pi * Sin(Pi * v); }

float EasingFunction::EaseInExpoD(float s, float e, float v) {
    // Differentiating 2^(10x) brings down 10 * ln 2, about 6.93, which is the slope at v = 1 for a
    // distance of 1.
    return (e - s) * 10.0f * Ln2 * Pow2(10.0f * (v - 1.0f));
}
float EasingFunction::EaseOutExpoD(float s, float e, float v) { return (e - s) * 10.0f * Ln2 * Pow2(-10.0f * v); }
float EasingFunction::EaseInOutExpoD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    const float u = w - 1.0f;
    if (w < 1.0f) return d * 10.0f * Ln2 * Pow2(10.0f * u);
    return d * 10.0f * Ln2 * Pow2(-10.0f * u);
}

// Finite only for v strictly between -1 and 1: the quarter circle stands vertical at v = 1, where
// the divisor is 0.
float EasingFunction::EaseInCircD(float s, float e, float v) { return (e - s) * v / Sqrt(1.0f - v * v); }
float EasingFunction::EaseOutCircD(float s, float e, float v) {
    const float u = v - 1.0f;
    return -(e - s) * u / Sqrt(1.0f - u * u);
}
float EasingFunction::EaseInOutCircD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    // Both branches steepen towards w = 1, the vertical middle of the curve.
    if (w < 1.0f) return d * w / Sqrt(1.0f - w * w);
    const float u = w - 2.0f;
    return -d * u / Sqrt(1.0f - u * u);
}

float EasingFunction::LinearD(float s, float e, float) { return e - s; }
float EasingFunction::SpringD(float s, float e, float v) { return (e - s) * SpringSlope(engine::Mathf::Clamp01(v)); }

// No sign change is needed: the minus before Bounce and the one inside 1 - v cancel.
float EasingFunction::EaseInBounceD(float s, float e, float v) { return (e - s) * BounceSlope(1.0f - v); }
float EasingFunction::EaseOutBounceD(float s, float e, float v) { return (e - s) * BounceSlope(v); }
float EasingFunction::EaseInOutBounceD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (v < 0.5f) return d * BounceSlope(1.0f - w);
    return d * BounceSlope(w - 1.0f);
}

float EasingFunction::EaseInBackD(float s, float e, float v) {
    // Negative until about v = 0.42, which is the stretch where the curve runs backwards.
    return (e - s) * (3.0f * BackOut * v * v - 2.0f * BackIn * v);
}
float EasingFunction::EaseOutBackD(float s, float e, float v) {
    const float u = v - 1.0f;
    return (e - s) * (3.0f * BackOut * u * u + 2.0f * BackIn * u);
}
float EasingFunction::EaseInOutBackD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    if (w < 1.0f) return d * (3.0f * BackInOutOut * w * w - 2.0f * BackInOutIn * w);
    const float u = w - 2.0f;
    return d * (3.0f * BackInOutOut * u * u + 2.0f * BackInOutIn * u);
}

float EasingFunction::EaseInElasticD(float s, float e, float v) {
    const float u = v - 1.0f;
    const float grow = Pow2(10.0f * u);
    const float phase = ElasticPhase(u);
    // Product rule on the growing power and the sine: the first term is the swing's growth, the
    // second its oscillation.
    return -(e - s) * grow * (10.0f * Ln2 * Sin(phase) + ElasticFrequency * Cos(phase));
}
float EasingFunction::EaseOutElasticD(float s, float e, float v) {
    const float decay = Pow2(-10.0f * v);
    const float phase = ElasticPhase(v);
    return (e - s) * decay * (ElasticFrequency * Cos(phase) - 10.0f * Ln2 * Sin(phase));
}
float EasingFunction::EaseInOutElasticD(float s, float e, float v) {
    const float d = e - s;
    const float w = 2.0f * v;
    const float u = w - 1.0f;
    const float phase = ElasticPhase(u);
    // As in the curve, the power grows up to the middle and decays after it, which flips the sign
    // of the 10 * ln 2 term between the branches.
    if (w < 1.0f) return -d * Pow2(10.0f * u) * (10.0f * Ln2 * Sin(phase) + ElasticFrequency * Cos(phase));
    return d * Pow2(-10.0f * u) * (ElasticFrequency * Cos(phase) - 10.0f * Ln2 * Sin(phase));
}

// There is no default case, so a compiler with switch warnings can point out an enum entry left
// out. A value outside the list, such as one cast from an integer, reaches the nullptr.
EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
    switch (easingFunction) {
        case Ease::EaseInQuad: return &EaseInQuad;
        case Ease::EaseOutQuad: return &EaseOutQuad;
        case Ease::EaseInOutQuad: return &EaseInOutQuad;
        case Ease::EaseInCubic: return &EaseInCubic;
        case Ease::EaseOutCubic: return &EaseOutCubic;
        case Ease::EaseInOutCubic: return &EaseInOutCubic;
        case Ease::EaseInQuart: return &EaseInQuart;
        case Ease::EaseOutQuart: return &EaseOutQuart;
        case Ease::EaseInOutQuart: return &EaseInOutQuart;
        case Ease::EaseInQuint: return &EaseInQuint;
        case Ease::EaseOutQuint: return &EaseOutQuint;
        case Ease::EaseInOutQuint: return &EaseInOutQuint;
        case Ease::EaseInSine: return &EaseInSine;
        case Ease::EaseOutSine: return &EaseOutSine;
        case Ease::EaseInOutSine: return &EaseInOutSine;
        case Ease::EaseInExpo: return &EaseInExpo;
        case Ease::EaseOutExpo: return &EaseOutExpo;
        case Ease::EaseInOutExpo: return &EaseInOutExpo;
        case Ease::EaseInCirc: return &EaseInCirc;
        case Ease::EaseOutCirc: return &EaseOutCirc;
        case Ease::EaseInOutCirc: return &EaseInOutCirc;
        case Ease::Linear: return &Linear;
        case Ease::Spring: return &Spring;
        case Ease::EaseInBounce: return &EaseInBounce;
        case Ease::EaseOutBounce: return &EaseOutBounce;
        case Ease::EaseInOutBounce: return &EaseInOutBounce;
        case Ease::EaseInBack: return &EaseInBack;
        case Ease::EaseOutBack: return &EaseOutBack;
        case Ease::EaseInOutBack: return &EaseInOutBack;
        case Ease::EaseInElastic: return &EaseInElastic;
        case Ease::EaseOutElastic: return &EaseOutElastic;
        case Ease::EaseInOutElastic: return &EaseInOutElastic;
    }
    return nullptr;
}

// Takes the same three arguments as the curve and returns change per unit of the value, not per
// second: in a 2-second tween, halve it to get speed. A new curve needs a case here as well as in
// GetEasingFunction, and callers must test for nullptr themselves.
EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
    switch (easingFunction) {
        case Ease::EaseInQuad: return &EaseInQuadD;
        case Ease::EaseOutQuad: return &EaseOutQuadD;
        case Ease::EaseInOutQuad: return &EaseInOutQuadD;
        case Ease::EaseInCubic: return &EaseInCubicD;
        case Ease::EaseOutCubic: return &EaseOutCubicD;
        case Ease::EaseInOutCubic: return &EaseInOutCubicD;
        case Ease::EaseInQuart: return &EaseInQuartD;
        case Ease::EaseOutQuart: return &EaseOutQuartD;
        case Ease::EaseInOutQuart: return &EaseInOutQuartD;
        case Ease::EaseInQuint: return &EaseInQuintD;
        case Ease::EaseOutQuint: return &EaseOutQuintD;
        case Ease::EaseInOutQuint: return &EaseInOutQuintD;
        case Ease::EaseInSine: return &EaseInSineD;
        case Ease::EaseOutSine: return &EaseOutSineD;
        case Ease::EaseInOutSine: return &EaseInOutSineD;
        case Ease::EaseInExpo: return &EaseInExpoD;
        case Ease::EaseOutExpo: return &EaseOutExpoD;
        case Ease::EaseInOutExpo: return &EaseInOutExpoD;
        case Ease::EaseInCirc: return &EaseInCircD;
        case Ease::EaseOutCirc: return &EaseOutCircD;
        case Ease::EaseInOutCirc: return &EaseInOutCircD;
        case Ease::Linear: return &LinearD;
        case Ease::Spring: return &SpringD;
        case Ease::EaseInBounce: return &EaseInBounceD;
        case Ease::EaseOutBounce: return &EaseOutBounceD;
        case Ease::EaseInOutBounce: return &EaseInOutBounceD;
        case Ease::EaseInBack: return &EaseInBackD;
        case Ease::EaseOutBack: return &EaseOutBackD;
        case Ease::EaseInOutBack: return &EaseInOutBackD;
        case Ease::EaseInElastic: return &EaseInElasticD;
        case Ease::EaseOutElastic: return &EaseOutElasticD;
        case Ease::EaseInOutElastic: return &EaseInOutElasticD;
    }
    return nullptr;
}

}  // namespace lawn

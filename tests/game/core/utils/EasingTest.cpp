/*
 * Compares two families of single-precision easing functions with double-precision formulas
 * written out separately here, over a grid that runs past both ends of 0 to 1. The first family
 * takes a start, an end and a value, and also has derivatives, which are checked against finite
 * differences of the same references. The second takes only a normalised time and is driven by a
 * table of named cases. Bounce and kPi serve both families, so a change to either moves the
 * expected values of both. The last test checks which overshoot and period the tween sampler hands
 * to the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/core/utils/EasingFunction.h"
#include "game/core/utils/EasingFunctionsSingle.h"
#include "game/core/utils/TweenEaseSampler.h"

namespace lawn {
namespace {

using Ease = EasingFunction::Ease;

// Independent double-precision references of the eases, normalised (start 0, end 1).
constexpr double kPi = 3.14159265358979323846;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared. Their lowest points are 0, 0.75,
// 0.9375 and 0.984375, and neighbours meet at height 1: at x = 1/2.75 the first gives 1 and the
// second 0.25 + 0.75. Inputs below 0 stay on the first and inputs above 1 on the last, without
// clamping.
double Bounce(double x) {
    if (x < 1 / 2.75) return 7.5625 * x * x;
    if (x < 2 / 2.75) return 7.5625 * (x - 1.5 / 2.75) * (x - 1.5 / 2.75) + 0.75;
    if (x < 2.5 / 2.75) return 7.5625 * (x - 2.25 / 2.75) * (x - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (x - 2.625 / 2.75) * (x - 2.625 / 2.75) + 0.984375;
}
// NaN counts as 0, which agrees with Linear returning its start value for NaN.
double Clamp01(double v) { return std::isnan(v) ? 0.0 : std::fmin(1.0, std::fmax(0.0, v)); }
// A sine of period 0.3, shifted by a quarter period (0.075) so that it is -1 at u = 0.
double Elastic(double u) { return std::sin((u - 0.075) * 2 * kPi / 0.3); }

double Reference(Ease ease, double v) {
    // The in-out eases join two half-size curves: w runs from 0 to 2 and the second half starts at
    // 1. For EaseInOutQuad at v = 0.75, w is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) =
    // 0.875.
    const double w = 2 * v;
    switch (ease) {
        case Ease::EaseInQuad: return v * v;
        case Ease::EaseOutQuad: return -v * (v - 2);
        case Ease::EaseInOutQuad: return w < 1 ? 0.5 * w * w : -0.5 * ((w - 1) * (w - 3) - 1);
        case Ease::EaseInCubic: return std::pow(v, 3);
        case Ease::EaseOutCubic: return std::pow(v - 1, 3) + 1;
        case Ease::EaseInOutCubic: return w < 1 ? 0.5 * std::pow(w, 3) : 0.5 * (std::pow(w - 2, 3) + 2);
        case Ease::EaseInQuart: return std::pow(v, 4);
        case Ease::EaseOutQuart: return -(std::pow(v - 1, 4) - 1);
        case Ease::EaseInOutQuart: return w < 1 ? 0.5 * std::pow(w, 4) : -0.5 * (std::pow(w - 2, 4) - 2);
        case Ease::EaseInQuint: return std::pow(v, 5);
        case Ease::EaseOutQuint: return std::pow(v - 1, 5) + 1;
        case Ease::EaseInOutQuint: return w < 1 ? 0.5 * std::pow(w, 5) : 0.5 * (std::pow(w - 2, 5) + 2);
        case Ease::EaseInSine: return 1 - std::cos(v * kPi / 2);
        case Ease::EaseOutSine: return std::sin(v * kPi / 2);
        case Ease::EaseInOutSine: return -0.5 * (std::cos(kPi * v) - 1);
        // At v = 0 this gives 2^-10, not 0. The expo eases of this family do not pin their ends.
        case Ease::EaseInExpo: return std::exp2(10 * (v - 1));
        case Ease::EaseOutExpo: return 1 - std::exp2(-10 * v);
        case Ease::EaseInOutExpo: return w < 1 ? 0.5 * std::exp2(10 * (w - 1)) : 0.5 * (2 - std::exp2(-10 * (w - 1)));
        // Above 1 the root is of a negative number and gives NaN; EaseOutCirc does the same below
        // 0. The grid test expects NaN from the implementation at those points too.
        case Ease::EaseInCirc: return -(std::sqrt(1 - v * v) - 1);
        case Ease::EaseOutCirc: return std::sqrt(1 - (v - 1) * (v - 1));
        case Ease::EaseInOutCirc:
            return w < 1 ? -0.5 * (std::sqrt(1 - w * w) - 1) : 0.5 * (std::sqrt(1 - (w - 2) * (w - 2)) + 1);
        case Ease::Linear: return Clamp01(v);
        case Ease::Spring: {
            const double c = Clamp01(v);
            return (std::sin(c * kPi * (0.2 + 2.5 * c * c * c)) * std::pow(1 - c, 2.2) + c) * (1 + 1.2 * (1 - c));
        }
        case Ease::EaseInBounce: return 1 - Bounce(1 - v);
        case Ease::EaseOutBounce: return Bounce(v);
        case Ease::EaseInOutBounce: return v < 0.5 ? (1 - Bounce(1 - w)) / 2 : Bounce(w - 1) / 2 + 0.5;
        case Ease::EaseInBack: return v * v * (2.70158 * v - 1.70158);
        case Ease::EaseOutBack: return (v - 1) * (v - 1) * (2.70158 * (v - 1) + 1.70158) + 1;
        case Ease::EaseInOutBack: {
            // The in-out form widens the overshoot constant by 1.525, since each of its halves is
            // drawn at half height.
            const double k = 1.70158 * 1.525;
            return w < 1 ? 0.5 * w * w * ((k + 1) * w - k) : 0.5 * ((w - 2) * (w - 2) * ((k + 1) * (w - 2) + k) + 2);
        }
        case Ease::EaseInElastic:
            // The ends are set by hand because the formula misses them slightly: at v = 0 it gives
            // -2^-10 times a sine of 0.5, about -0.0005.
            if (v == 0) return 0;
            if (v == 1) return 1;
            return -std::exp2(10 * (v - 1)) * Elastic(v - 1);
        case Ease::EaseOutElastic:
            if (v == 0) return 0;
            if (v == 1) return 1;
            return 1 + std::exp2(-10 * v) * Elastic(v);
        case Ease::EaseInOutElastic:
            if (v == 0) return 0;
            if (w == 2) return 1;
            return w < 1 ? -0.5 * std::exp2(10 * (w - 1)) * Elastic(w - 1) : 1 + 0.5 * std::exp2(-10 * (w - 1)) * Elastic(w - 1);
    }
    // An ease without a case ends up here. The grid test then demands NaN from the implementation,
    // so a forgotten reference shows up as a failure.
    return std::nan("");
}

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // The bound is the last value of the enumeration, as 32 is tested below as out of range. A new
    // ease needs a higher bound, a case in Reference and a new out-of-range value there.
    for (int i = 0; i <= 31; ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

std::string Name(int ease) { return "ease " + std::to_string(ease); }

// Points over [-0.25, 1.25] that avoid the branch points of the piecewise eases.
std::vector<double> OffGrid() {
    std::vector<double> grid;
    // The odd offset and step give 87 points.
    for (double v = -0.25 + 0.00731; v < 1.25; v += 0.0173) grid.push_back(v);
    return grid;
}

// The same with the ends and the branch points added.
std::vector<double> Grid() {
    std::vector<double> grid = OffGrid();
    for (double v : {0.0, 0.25, 0.5, 0.75, 1.0}) grid.push_back(v);
    return grid;
}

// Both tests below run once for each ease.
class EaseTest : public testing::TestWithParam<Ease> {};

TEST_P(EaseTest, MatchesTheDoubleReferenceOnAGrid) {
    const Ease ease = GetParam();
    // The end lies below the start, so the change is -8 and a function that mishandles its sign
    // would fail.
    const float start = 3.0f, end = -5.0f;
    const double change = end - start;
    for (double v : Grid()) {
        const float value = static_cast<float>(v);
        // The reference takes the rounded float, not v, so both sides see the same input and the
        // rounding of v is not counted as an error.
        const double expected = start + change * Reference(ease, value);
        const float actual = EasingFunction::Evaluate(ease, start, end, value);
        // NaN is not near anything, itself included, so it needs its own check before the
        // comparison.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual)) << Name(static_cast<int>(ease)) << " at " << value;
            continue;
        }
        // The tolerance grows with the size of the result: at an expected -5 it is 2e-5 * 6 =
        // 1.2e-4.
        EXPECT_NEAR(actual, expected, 2e-5 * (1 + std::fabs(expected))) << Name(static_cast<int>(ease)) << " at " << value;
        // The per-ease function and the getter agree with Evaluate exactly.
        EXPECT_EQ(EasingFunction::GetEasingFunction(ease)(start, end, value), actual);
    }
}

TEST_P(EaseTest, DerivativeMatchesAFiniteDifferenceOfTheReference) {
    const Ease ease = GetParam();
    const bool clamps = ease == Ease::Linear || ease == Ease::Spring;
    const float start = 2.0f, end = 6.0f;
    const double change = end - start;
    auto f = [&](double v) { return start + change * Reference(ease, v); };
    const EasingFunction::Function derivative = EasingFunction::GetEasingFunctionDerivative(ease);
    ASSERT_NE(derivative, nullptr);
    int checked = 0;
    for (double v : OffGrid()) {
        const float value = static_cast<float>(v);
        // Outside 0 to 1 the clamped references are flat, while the derivative functions need not
        // be: LinearD still returns the full slope at 1.5.
        if (clamps && !(value > 0.0f && value < 1.0f)) continue;
        const double h = 1e-6;
        // Slopes are taken from each side separately. Where they disagree the point lies within h
        // of a kink and has no single derivative to compare with.
        const double left = (f(value) - f(value - h)) / h;
        const double right = (f(value + h) - f(value)) / h;
        // The circ eases have no real value past one of their ends, so the differences there are
        // NaN.
        if (!std::isfinite(left) || !std::isfinite(right)) continue;
        const double tolerance = 1e-3 * (1 + std::fabs(right));
        if (std::fabs(left - right) > tolerance) continue;  // a kink between branches
        const double central = (f(value + h) - f(value - h)) / (2 * h);
        EXPECT_NEAR(derivative(start, end, value), central, tolerance) << Name(static_cast<int>(ease)) << " at " << value;
        ++checked;
    }
    // Guards against the skips above leaving nothing to compare; more than 20 of the 87 points
    // must have been checked.
    EXPECT_GT(checked, 20);
}

// Test name suffixes may hold only letters, digits and underscores, so the plain number of the
// ease is used.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, testing::ValuesIn(AllEases()),
                         [](const testing::TestParamInfo<Ease>& info) { return std::to_string(static_cast<int>(info.param)); });

TEST(EasingFunction, OnlyLinearAndSpringClamp) {
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Linear, 10, 20, 1.5f), 20.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Linear, 10, 20, -1.0f), 10.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Linear, 10, 20, std::numeric_limits<float>::quiet_NaN()), 10.0f);
    // Nothing is clamped here: 10 + 10 * 2 * 2 = 50, far beyond the end value of 20.
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseInQuad, 10, 20, 2.0f), 50.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Spring, 0, 1, 1.0f), 1.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Spring, 0, 1, 0.0f), 0.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::Spring, 0, 1, 7.0f), 1.0f);
    EXPECT_EQ(EasingFunction::LinearD(10, 20, 1.5f), 10.0f);
}

TEST(EasingFunction, ValuesOutsideTheEnumerationGiveZero) {
    // One past the last ease and one before the first. Evaluate gives 0 for them, not the start
    // value 5, and the getters give null, so their callers must check before calling.
    for (int bad : {32, -1}) {
        EXPECT_EQ(EasingFunction::Evaluate(static_cast<Ease>(bad), 5, 9, 0.5f), 0.0f);
        EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(bad)), nullptr);
        EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(bad)), nullptr);
    }
}

TEST(EasingFunction, EndsOfTheSpecialEases) {
    EXPECT_FLOAT_EQ(EasingFunction::Evaluate(Ease::EaseOutBounce, 0, 1, 1.0f), 1.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseInElastic, 5, 9, 0.0f), 5.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseInElastic, 5, 9, 1.0f), 9.0f);
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseInOutElastic, 5, 9, 1.0f), 9.0f);
    // The expo eases keep their tiny offsets at the ends.
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseInExpo, 0, 1024, 0.0f), 1.0f);
    // A change of 1024 turns the leftover 2^-10 into exactly 1, so the in ease starts at 1 and the
    // out ease stops at 1023.
    EXPECT_EQ(EasingFunction::Evaluate(Ease::EaseOutExpo, 0, 1024, 1.0f), 1023.0f);
    EXPECT_EQ(EasingFunction::NATURAL_LOG_OF_2, 0.6931472f);
}

// Normalised references of the frame-stepped eases (t in, value out).
struct SingleCase {
    const char* name;
    // A std::function holds both the plain functions and the lambdas that fix an overshoot or
    // period argument.
    std::function<float(float)> ease;
    std::function<double(double)> reference;
};

// At t = 1 the m terms cancel and the result is 1 for any overshoot; between the ends a positive m
// first takes it below 0.
double SingleBack(double t, double m) { return t * t * ((m + 1) * t - m); }

std::vector<SingleCase> SingleCases() {
    const double m = 1.70158, elasticM = 0.7;
    // This gives a period of 0.3 and a shift of 0.075, the same numbers as in Elastic. The
    // OutElastic reference below is still a different curve, since it decays and swings on 2t. The
    // lambdas capture these locals by value because they outlive this function.
    const double p = 1 - elasticM, q = p / 4;
    return {
        {"Linear", EasingFunctionsSingle::Linear, [](double t) { return t; }},
        {"InSine", EasingFunctionsSingle::EaseInSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
        {"OutSine", EasingFunctionsSingle::EaseOutSine, [](double t) { return std::sin(t * kPi / 2); }},
        {"InOutSine", EasingFunctionsSingle::EaseInOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
        {"InQuad", EasingFunctionsSingle::EaseInQuad, [](double t) { return t * t; }},
        {"OutQuad", EasingFunctionsSingle::EaseOutQuad, [](double t) { return t * (2 - t); }},
        {"InOutQuad", EasingFunctionsSingle::EaseInOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : (4 - 2 * t) * t - 1; }},
        {"InCubic", EasingFunctionsSingle::EaseInCubic, [](double t) { return t * t * t; }},
        {"OutCubic", EasingFunctionsSingle::EaseOutCubic, [](double t) { return std::pow(t - 1, 3) + 1; }},
        {"InOutCubic", EasingFunctionsSingle::EaseInOutCubic,
         [](double t) { return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }},
        {"InQuart", EasingFunctionsSingle::EaseInQuart, [](double t) { return std::pow(t, 4); }},
        {"OutQuart", EasingFunctionsSingle::EaseOutQuart, [](double t) { return 1 - std::pow(t - 1, 4); }},
        {"InOutQuart", EasingFunctionsSingle::EaseInOutQuart,
         [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4); }},
        {"InQuint", EasingFunctionsSingle::EaseInQuint, [](double t) { return std::pow(t, 5); }},
        {"OutQuint", EasingFunctionsSingle::EaseOutQuint, [](double t) { return std::pow(t - 1, 5) + 1; }},
        {"InOutQuint", EasingFunctionsSingle::EaseInOutQuint,
         [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5); }},
        {"InExpo", EasingFunctionsSingle::EaseInExpo, [](double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }},
        {"OutExpo", EasingFunctionsSingle::EaseOutExpo, [](double t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }},
        {"InOutExpo", EasingFunctionsSingle::EaseInOutExpo,
         [](double t) {
             // Unlike the first family, the ends are exact here; the formula alone would give
             // 2^-11 at t = 0.
             if (t == 0 || t == 1) return t;
             const double u = 2 * t - 1;
             return 2 * t < 1 ? std::exp2(10 * u) / 2 : (2 - std::exp2(-10 * u)) / 2;
         }},
        {"InCirc", EasingFunctionsSingle::EaseInCirc, [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
        {"OutCirc", EasingFunctionsSingle::EaseOutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {"InOutCirc", EasingFunctionsSingle::EaseInOutCirc,
         [](double t) {
             const double w = 2 * t;
             return w < 1 ? -(std::sqrt(1 - w * w) - 1) / 2 : (std::sqrt(1 - (w - 2) * (w - 2)) + 1) / 2;
         }},
        {"InBack", [](float t) { return EasingFunctionsSingle::EaseInBack(t, 1.70158f); }, [=](double t) { return SingleBack(t, m); }},
        {"OutBack", [](float t) { return EasingFunctionsSingle::EaseOutBack(t, 1.70158f); },
         [=](double t) { return (t - 1) * (t - 1) * (m + (t - 1) * (m + 1)) + 1; }},
        {"InOutBack", [](float t) { return EasingFunctionsSingle::EaseInOutBack(t, 1.70158f); },
         [=](double t) {
             const double k = 1.525 * m, w = 2 * t;
             return w < 1 ? w * w / 2 * ((k + 1) * w - k) : ((w - 2) * (w - 2) * (k + (w - 2) * (k + 1)) + 2) / 2;
         }},
        {"InElastic", [](float t) { return EasingFunctionsSingle::EaseInElastic(t, 0.7f); },
         [=](double t) { return t == 0 || t == 1 ? t : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - q) * 2 * kPi / p); }},
        {"OutElastic", [](float t) { return EasingFunctionsSingle::EaseOutElastic(t, 0.7f); },
         [=](double t) { return t == 0 || t == 1 ? t : 1 + std::exp2(-20 * t) * std::sin((2 * t - q) * 2 * kPi / p); }},
        {"InOutElastic", [](float t) { return EasingFunctionsSingle::EaseInOutElastic(t, 0.7f); },
         [=](double t) {
             if (t == 0 || t == 1) return t;
             const double u = 2 * t - 1, s = std::sin((u - q) * 2 * kPi / p);
             // Both halves meet at t = 0.5: there u is 0 and s is -1, so one side gives 0.5 and
             // the other 1 - 0.5.
             return 2 * t < 1 ? -0.5 * std::exp2(10 * u) * s : 1 + 0.5 * std::exp2(-10 * u) * s;
         }},
        {"OutBounce", EasingFunctionsSingle::EaseOutBounce, Bounce},
        {"InBounce", EasingFunctionsSingle::EaseInBounce, [](double t) { return 1 - Bounce(1 - t); }},
        {"InOutBounce", EasingFunctionsSingle::EaseInOutBounce,
         [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : Bounce(2 * t - 1) / 2 + 0.5; }},
        {"SmoothStep", EasingFunctionsSingle::SmoothStep, [](double t) { return t * t * (3 - 2 * t); }},
        {"SmootherStep", EasingFunctionsSingle::SmootherStep, [](double t) { return t * t * t * (t * (6 * t - 15) + 10); }},
    };
}

TEST(EasingFunctionsSingle, MatchTheDoubleReferencesWithoutClamping) {
    for (const auto& c : SingleCases()) {
        // The grid reaches from about -0.25 to 1.25, so a function that clamped its input would
        // differ from its reference near the ends.
        for (double v : Grid()) {
            const float t = static_cast<float>(v);
            const double expected = c.reference(t);
            const float actual = c.ease(t);
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual)) << c.name << " at " << t;
                continue;
            }
            EXPECT_NEAR(actual, expected, 2e-5 * (1 + std::fabs(expected))) << c.name << " at " << t;
        }
    }
}

TEST(EasingFunctionsSingle, SpecialValues) {
    // The back ease reaches its ends only up to float rounding, so these two are compared with a
    // tolerance; the other values here must be exact.
    EXPECT_NEAR(EasingFunctionsSingle::EaseOutBack(1.0f, 1.70158f), 1.0f, 1e-6f);
    EXPECT_NEAR(EasingFunctionsSingle::EaseOutBack(0.0f, 1.70158f), 0.0f, 1e-6f);
    EXPECT_EQ(EasingFunctionsSingle::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(EasingFunctionsSingle::EaseInExpo(0.0f), 0.0f);
    EXPECT_EQ(EasingFunctionsSingle::EaseOutElastic(1.0f, 0.5f), 1.0f);
    EXPECT_EQ(EasingFunctionsSingle::Linear(1.5f), 1.5f);
}

TEST(TweenEaseSampler, SamplesTheTweenEaseWithUnitOvershootAndPeriod) {
    for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        // The sampler has to give exactly what the engine gives for an overshoot and period of 1,
        // so equality is tested without a tolerance.
        EXPECT_EQ(TweenEaseSampler::Evaluate(engine::Ease::OutBack, t), engine::EvaluateEase(engine::Ease::OutBack, t, 1.0f, 1.0f));
        EXPECT_EQ(TweenEaseSampler::Evaluate(engine::Ease::InElastic, t), engine::EvaluateEase(engine::Ease::InElastic, t, 1.0f, 1.0f));
    }
    // Overshoot 1, not the library's default 1.70158.
    EXPECT_NE(TweenEaseSampler::Evaluate(engine::Ease::OutBack, 0.5f), engine::EvaluateEase(engine::Ease::OutBack, 0.5f));
}

}  // namespace
}  // namespace lawn

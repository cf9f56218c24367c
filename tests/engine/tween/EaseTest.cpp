/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. Some tests run over
 * the eases for shared rules such as exact end points and symmetry; others compare single points
 * with values worked out from the formulas. Overshoot or amplitude and period are optional
 * arguments, and the last tests cover their effect and input outside the normal range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    // Relies on the enumerators being consecutive from Linear to InOutBounce; an ease placed
    // outside that range would not be covered.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i)
        eases.push_back(static_cast<Ease>(i));
    return eases;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // The tolerance has to allow for steep starts: OutCirc behaves like sqrt(2t) near 0, which
        // gives about 0.0014 at t = 1e-6. It also covers the small step of InExpo, whose formula
        // gives 2^-10, about 0.001, at the start.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // For example, InOutQuart at 0.75 is 1 - (2 * 0.25)^4 / 2 = 1 - 0.03125 = 0.96875. InBack at
    // 0.5 goes below zero because it first pulls back.
    for (Point p : {Point{Ease::Linear, 0.3f, 0.3f},           Point{Ease::InQuad, 0.5f, 0.25f},
                    Point{Ease::OutQuad, 0.5f, 0.75f},          Point{Ease::InOutQuad, 0.25f, 0.125f},
                    Point{Ease::InCubic, 0.5f, 0.125f},         Point{Ease::OutCubic, 0.5f, 0.875f},
                    Point{Ease::InOutCubic, 0.25f, 0.0625f},    Point{Ease::InQuart, 0.5f, 0.0625f},
                    Point{Ease::OutQuart, 0.5f, 0.9375f},       Point{Ease::InOutQuart, 0.75f, 0.96875f},
                    Point{Ease::InQuint, 0.5f, 0.03125f},       Point{Ease::InOutQuint, 0.25f, 0.015625f},
                    Point{Ease::InSine, 0.5f, 0.29289322f},     Point{Ease::OutSine, 0.5f, 0.70710677f},
                    Point{Ease::InOutSine, 0.25f, 0.14644661f}, Point{Ease::InExpo, 0.5f, 0.03125f},
                    Point{Ease::OutExpo, 0.5f, 0.96875f},       Point{Ease::InOutExpo, 0.25f, 0.015625f},
                    Point{Ease::InCirc, 0.5f, 0.13397460f},     Point{Ease::OutCirc, 0.5f, 0.86602540f},
                    Point{Ease::OutBounce, 0.5f, 0.765625f},    Point{Ease::InBounce, 0.5f, 0.234375f},
                    Point{Ease::InOutBounce, 0.5f, 0.5f},       Point{Ease::InBack, 0.5f, -0.08769750f},
                    Point{Ease::OutBack, 0.5f, 1.08769750f},    Point{Ease::InOutBack, 0.5f, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-6f);
    }
}

TEST(EaseTest, OutEasesMirrorInEasesAndInOutEasesArePointSymmetric) {
    const Ease pairs[][3] = {{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                             {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                             {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                             {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
                             {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
                             {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
                             {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
                             {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                             {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
                             {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(static_cast<int>(pair[0]));
        for (float t : {0.1f, 0.23f, 0.4f, 0.5f, 0.61f, 0.9f}) {
            // An out ease is its in ease turned by half a circle: OutQuad at 0.1 must equal 1 -
            // InQuad(0.9) = 0.19.
            EXPECT_NEAR(EvaluateEase(pair[1], t), 1.0f - EvaluateEase(pair[0], 1.0f - t), 2e-5f) << t;
            // At t = 0.5 both terms are the same, so this also forces the midpoint to be 0.5.
            EXPECT_NEAR(EvaluateEase(pair[2], t) + EvaluateEase(pair[2], 1.0f - t), 1.0f, 2e-5f) << t;
        }
    }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodShapeTheirEases) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
    // With overshoot 3 the curve stands at 1 + 0.25 * (3 - 4 * 0.5) = 1.25, against about 1.088
    // with the default.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.0f, 0.0f), EvaluateEase(Ease::OutBack, 0.5f));
    // Elastic: the default period 0.3 puts the first crest of OutElastic at t = 0.15.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.15f), 1.0f + std::pow(2.0f, -1.5f), 1e-5f);
    // The crest lies at half the period, so period 0.5 moves it to t = 0.25, where the decay is
    // 2^(-10 * 0.25).
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 1.0f, 0.5f), 1.0f + std::pow(2.0f, -2.5f), 1e-5f);
    // Amplitude 2 shifts the wave by asin(1/2): at t = 0.2 it stands at 1 + 2 * 2^-2 * sin(7π/6).
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.2f, 2.0f, 0.0f), 0.75f, 1e-5f);
    EXPECT_EQ(DefaultOvershootOrAmplitude(Ease::InOutElastic), 1.0f);
    EXPECT_EQ(DefaultOvershootOrAmplitude(Ease::OutBack), kDefaultOvershoot);
}

TEST(EaseTest, TimeIsClampedAndUnknownEasesAreLinear) {
    EXPECT_EQ(EvaluateEase(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 2.0f), 1.0f);
    // NaN counts as the start, which keeps it from spreading into animated values.
    EXPECT_EQ(EvaluateEase(Ease::OutElastic, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(99), 0.3f), 0.3f);
}

}  // namespace
}  // namespace engine

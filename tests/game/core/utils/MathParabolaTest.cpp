/*
 * Checks a path that follows a straight line plus a parabolic lift, and the length of such an arc.
 * Positions are compared with hand-worked points. Lengths are compared with a numeric integral, so
 * the expected value doesn't come from the formula under test.
 */
#include "game/core/utils/MathParabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lawn {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(MathParabolaTest, LiftsTheStraightPath) {
    Vector3 start(0, 0, 0), end(10, 2, 4);
    EXPECT_EQ(MathParabola::Parabola(start, end, 4.0f, 0.5f), Vector3(5, 5, 2));  // 1 + peak 4
    EXPECT_EQ(MathParabola::Parabola(start, end, 4.0f, 0.0f), start);
    EXPECT_EQ(MathParabola::Parabola(start, end, 4.0f, 1.0f), end);
    // Past the end the path stops but the lift goes on: 2 + 4*4*1.5 - 4*4*2.25.
    EXPECT_EQ(MathParabola::Parabola(start, end, 4.0f, 1.5f), Vector3(10, -10, 4));
    EXPECT_EQ(MathParabola::Parabola(Vector2(0, 0), Vector2(10, 2), 4.0f, 0.5f), Vector2(5, 5));

    EXPECT_EQ(MathParabola::Parabola(start, end, Vector3(0, 4, 0), 0.5f), Vector3(5, 5, 2));
    // The midpoint (5, 1, 2) plus the whole vector (3, 0, 4), as the lift peaks at 0.5.
    EXPECT_EQ(MathParabola::Parabola(start, end, Vector3(3, 0, 4), 0.5f), Vector3(8, 1, 6));  // along the vector
    EXPECT_EQ(MathParabola::Parabola(start, end, Vector3(0, 1e-6f, 0), 0.5f), Vector3(5, 1, 2));
}

// Arc length of y = 4 h s (1 - s) over x = d s, by a fine midpoint sum.
double NumericLength(double d, double h) {
    constexpr int kSteps = 200000;
    double sum = 0.0;
    for (int i = 0; i < kSteps; ++i) {
        double s = (i + 0.5) / kSteps;
        // This is dy/ds, the derivative of 4 h s (1 - s); it is 0 at the peak, s = 0.5.
        double slope = 4.0 * h * (1.0 - 2.0 * s);
        sum += std::sqrt(d * d + slope * slope) / kSteps;
    }
    return sum;
}

TEST(MathParabolaTest, LengthMatchesTheArc) {
    for (auto [d, h] : {std::pair{10.0f, 2.5f}, std::pair{3.0f, 0.5f}, std::pair{1.0f, 4.0f}}) {
        EXPECT_NEAR(MathParabola::ParabolaLength(d, h, 1.0f), NumericLength(d, h), 1e-3 * d) << d << " " << h;
        // The arc is symmetric about its peak, so half of it has half the length.
        EXPECT_NEAR(MathParabola::ParabolaLength(d, h, 0.5f), NumericLength(d, h) / 2.0, 1e-3 * d);
    }
    EXPECT_FLOAT_EQ(MathParabola::ParabolaLength(Vector2(2, 0), Vector2(12, 50), 2.5f, 1.0f),
                    MathParabola::ParabolaLength(10.0f, 2.5f, 1.0f));  // only x counts
    // Running from right to left gives the same length, as the x distance of 10 is taken without
    // sign.
    EXPECT_FLOAT_EQ(MathParabola::ParabolaLength(Vector2(12, 0), Vector2(2, 0), 2.5f, 1.0f),
                    MathParabola::ParabolaLength(10.0f, 2.5f, 1.0f));
}

}  // namespace
}  // namespace lawn

/*
 * Samples PunchCurve over time 0 to 1 to check its peak, its decay and how often it swings through
 * zero, then shows that out-of-range arguments are clamped rather than left undefined.
 */
#include "engine/tween/Punch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

TEST(PunchTest, ThePunchPeaksOnceAtFullStrengthSwingsAndSettles) {
    for (int vibrato : {1, 3, 7}) {
        for (float elasticity : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(vibrato);
            SCOPED_TRACE(elasticity);
            EXPECT_EQ(PunchCurve(0.0f, vibrato, elasticity), 0.0f);
            EXPECT_EQ(PunchCurve(1.0f, vibrato, elasticity), 0.0f);
            // The peak comes a quarter of the way through the first swing, at t = 1/12 for vibrato
            // 3.
            EXPECT_NEAR(PunchCurve(1.0f / (4.0f * static_cast<float>(vibrato)), vibrato, elasticity), 1.0f, 1e-6f);
            float lowest = 0.0f, highestAfterPeak = 0.0f;
            int signChanges = 0;
            float previous = 0.0f;
            for (int i = 1; i < 1000; ++i) {
                float t = static_cast<float>(i) / 1000.0f;
                float v = PunchCurve(t, vibrato, elasticity);
                EXPECT_LE(v, 1.0f + 1e-6f);
                lowest = std::min(lowest, v);
                if (t > 1.0f / (2.0f * static_cast<float>(vibrato))) highestAfterPeak = std::max(highestAfterPeak, v);
                // Samples within 1e-6 of zero do not update previous, so a crossing that lands on
                // a sample still counts once.
                if ((v > 1e-6f && previous < -1e-6f) || (v < -1e-6f && previous > 1e-6f)) ++signChanges;
                if (v > 1e-6f || v < -1e-6f) previous = v;
            }
            EXPECT_LT(highestAfterPeak, 1.0f);  // it dies down
            EXPECT_GE(lowest, -elasticity);
            if (elasticity == 0.0f) {
                EXPECT_EQ(lowest, 0.0f);  // never past the start
            } else {
                EXPECT_LT(lowest, 0.0f);
                // Vibrato 3 gives six half swings, and so five crossings between them.
                EXPECT_EQ(signChanges, 2 * vibrato - 1);
            }
        }
    }
}

TEST(PunchTest, OddArgumentsStayDefined) {
    EXPECT_EQ(PunchCurve(0.1f, 0, 1.0f), PunchCurve(0.1f, 1, 1.0f));
    // At 0.75 a single swing is in its negative half, which elasticity 0 flattens.
    EXPECT_EQ(PunchCurve(0.75f, 1, -3.0f), 0.0f);  // elasticity below 0 counts as 0
    EXPECT_EQ(PunchCurve(0.3f, 1, 5.0f), PunchCurve(0.3f, 1, 1.0f));
    EXPECT_EQ(PunchCurve(0.75f, 1, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace engine

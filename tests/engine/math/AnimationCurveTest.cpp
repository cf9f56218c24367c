/*
 * Checks that curves interpolate between keys by value and tangent, hold the end values outside
 * them, and cope with empty, single-key and stepped input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    // Flat tangents: the smoothstep shape between (0, 0) and (2, 4).
    AnimationCurve curve({Keyframe{2.0f, 4.0f, 0.0f, 0.0f}, Keyframe{0.0f, 0.0f, 0.0f, 0.0f}});
    // The keys were given latest first, so the results also depend on them being sorted by time.
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    // Time 0.5 is a quarter of the segment: 4 * (3 * 0.25^2 - 2 * 0.25^3) = 0.625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 4.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 9.0f);
    // The slope is (9 - 1) / 4 = 2.
    for (float t : {0.5f, 1.0f, 2.5f, 3.9f}) EXPECT_NEAR(line.Evaluate(t), 1.0f + 2.0f * t, 1e-5f) << t;
    // Slope 1 leaving the first key and arriving at the second: the identity on [0, 1].
    AnimationCurve identity({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}});
    EXPECT_NEAR(identity.Evaluate(0.3f), 0.3f, 1e-6f);
}

TEST(AnimationCurve, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe{1, 7, 0, 0}}).Evaluate(-3.0f), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents hold the left value until the next key's exact time.
    AnimationCurve step({Keyframe{0, 2, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

}  // namespace
}  // namespace engine

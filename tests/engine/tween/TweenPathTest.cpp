/*
 * Checks that a path maps a fraction from 0 to 1 to a point by distance travelled, not by point
 * index. The linear case has positions worked out by hand, while the spline cases are sampled
 * finely to look for missed points, jumps and backward motion. Paths without any length are
 * included because there is no distance to divide up.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TweenPathTest, ALinearPathIsWalkedAtConstantSpeed) {
    TweenPath path({0.0f, 0.0f, 0.0f}, {{1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 3.0f);
    // The legs are 1 and 2 units long. One sixth of 3 units is 0.5 along the first leg, and two
    // thirds is 2 units, one of them up the second leg.
    EXPECT_EQ(path.PointAt(1.0f / 6.0f), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(path.PointAt(1.0f / 3.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.PointAt(2.0f / 3.0f), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(path.PointAt(1.0f).Equals(Vector3(1.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(path.PointAt(0.0f).Equals(Vector3::Zero()));
}

TEST(TweenPathTest, ACatmullRomPathRunsThroughEveryPointAndIsSmooth) {
    std::vector<Vector3> points{{2.0f, 1.0f, 0.0f}, {4.0f, -1.0f, 1.0f}, {6.0f, 0.0f, 0.0f}};
    for (int resolution : {2, 10}) {
        SCOPED_TRACE(resolution);
        TweenPath path(Vector3::Zero(), points, PathType::CatmullRom, resolution);
        float nearest[3] = {1e9f, 1e9f, 1e9f};
        Vector3 previous = path.PointAt(0.0f);
        float longestStep = 0.0f;
        for (int i = 1; i <= 2000; ++i) {
            Vector3 p = path.PointAt(static_cast<float>(i) / 2000.0f);
            // Remembers how close any sample came to each given point.
            for (int k = 0; k < 3; ++k) nearest[k] = std::min(nearest[k], Vector3::Distance(p, points[k]));
            longestStep = std::max(longestStep, Vector3::Distance(p, previous));
            previous = p;
        }
        for (float d : nearest) EXPECT_LT(d, 0.01f);
        // The straight legs add up to about 7.7 units, so an even step is about 0.004 and a jump
        // would stand out.
        EXPECT_LT(longestStep, 0.02f);  // no jumps
        EXPECT_GT(path.Length(), Vector3::Distance(Vector3::Zero(), points.back()));
        EXPECT_TRUE(path.PointAt(1.0f).Equals(points.back()));
    }
}

TEST(TweenPathTest, ARepeatedStartDoesNotMakeTheSplineBackUp) {
    Vector3 start{1.0f, 0.0f, 0.0f};
    TweenPath path(start, {start, {3.0f, 0.0f, 0.0f}, {3.0f, 2.0f, 0.0f}}, PathType::CatmullRom, 2);
    float previousX = start.x;
    // Going up to 80/200 covers 0.4 of the length, which stays inside the first of two legs of
    // about 2 units each.
    for (int i = 1; i <= 80; ++i) {
        Vector3 p = path.PointAt(static_cast<float>(i) / 200.0f);  // the first leg, along x
        EXPECT_GE(p.x, previousX - 1e-6f) << i;
        previousX = p.x;
    }
}

TEST(TweenPathTest, APathOfNoLengthStaysAtItsStart) {
    Vector3 start{1.0f, 2.0f, 3.0f};
    // Every point equals the start, so each fraction has to give the start and not a NaN from a
    // division by zero.
    TweenPath still(start, {start, start}, PathType::CatmullRom, 4);
    EXPECT_TRUE(still.PointAt(0.5f).Equals(start));
    TweenPath empty(start, {}, PathType::Linear, 1);
    EXPECT_TRUE(empty.PointAt(0.7f).Equals(start));
    EXPECT_TRUE(empty.End().Equals(start));
}

}  // namespace
}  // namespace engine

/*
 * Tests polygon offsetting, intersection, area, bounds and point location, mainly on one rectangle
 * with integer coordinates. Expected values are worked out by hand from its sides of 10000 and
 * 6000. Invalid input to offsetting is expected to give an empty result, whereas a bad precision
 * argument to intersection throws.
 */
#include "engine/geometry/Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace engine::testing {
namespace {

const IntPath kRect{{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}};  // 10 x 6 at scale 1000

// Puts the corners in order of X and then Y, so a comparison does not depend on the vertex at
// which a result starts or the direction it runs.
IntPath Sorted(IntPath path) {
    std::sort(path.begin(), path.end(), [](const IntPoint& a, const IntPoint& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    return path;
}

TEST(PolygonTest, OffsetShrinksAndGrowsARectangle) {
    IntPaths inner = PolygonOffset(kRect, -1000.0, 2.0);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(Sorted(inner[0]), (IntPath{{1000, 1000}, {1000, 5000}, {9000, 1000}, {9000, 5000}}));
    // The sides lose 1000 at both ends, leaving 8000 by 4000. The absolute value is taken because
    // the sign of the area depends on orientation.
    EXPECT_DOUBLE_EQ(std::fabs(PolygonArea(inner[0])), 8000.0 * 4000.0);

    // Growing with miter joins keeps square corners (a right angle is within miter limit 2).
    IntPaths outer = PolygonOffset(kRect, 500.0, 2.0);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(Sorted(outer[0]), (IntPath{{-500, -500}, {-500, 6500}, {10500, -500}, {10500, 6500}}));

    // At 3000 the top and bottom edges meet at half the height of 6000, so no area is left and the
    // result is empty, not a flat polygon.
    EXPECT_TRUE(PolygonOffset(kRect, -3000.0).empty());  // shrunk past its half height
    EXPECT_TRUE(PolygonOffset(kRect, -3001.0).empty());
}

TEST(PolygonTest, FloatConvenienceScalesInAndOut) {
    std::vector<Vector2> rect{{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    auto inner = PolygonOffset(rect, -1.0f);
    ASSERT_EQ(inner.size(), 1u);
    ASSERT_EQ(inner[0].size(), 4u);
    // The corners must come back as exact floats: x is 0 + 1 or 10 - 1, and y is 0 + 1 or 6 - 1.
    for (Vector2 p : inner[0]) {
        EXPECT_TRUE(p.x == 1.0f || p.x == 9.0f) << p.x;
        EXPECT_TRUE(p.y == 1.0f || p.y == 5.0f) << p.y;
    }
    // Rounding to the nearest integer would give 2 and -3 here.
    EXPECT_EQ(ToIntPoint(1.9999, -2.9999), (IntPoint{1, -2}));  // truncated toward zero
}

TEST(PolygonTest, DegenerateOrUnsafeInputGivesNothing) {
    LogCapture log;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const auto huge = static_cast<std::int64_t>(2e12);
    // Each case spoils one argument: too few points, a value that is not finite, or a coordinate,
    // delta or miter limit that is too large. The text names the case when a check fails.
    struct Case {
        const char* what;
        IntPath path;
        double delta;
        double miterLimit;
    } cases[] = {
        {"no points", {}, -10, 2},
        {"one point", {{5, 5}}, -10, 2},
        {"two points", {{0, 0}, {10, 10}}, 10, 2},
        {"NaN delta", kRect, nan, 2},
        {"infinite delta", kRect, -inf, 2},
        {"NaN miter limit", kRect, -10, nan},
        {"huge miter limit", kRect, -10, 1e9},
        {"coordinate out of range", {{0, 0}, {huge, 0}, {0, 10}}, -1, 2},
        {"growth out of range", kRect, 1e13, 2},
        {"shrink beyond any polygon", kRect, -1e13, 2},
    };
    for (const Case& c : cases) EXPECT_TRUE(PolygonOffset(c.path, c.delta, c.miterLimit).empty()) << c.what;

    const float fnan = std::numeric_limits<float>::quiet_NaN();
    // One NaN coordinate rejects the whole path; the other two points are not used without it.
    std::vector<Vector2> bad{{0, 0}, {fnan, 0}, {1, 1}};
    EXPECT_TRUE(PolygonOffset(bad, -0.1f).empty());
    std::vector<Vector2> good{{0, 0}, {10, 0}, {10, 6}};
    EXPECT_TRUE(PolygonOffset(good, std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(ToIntPoint(nan, 0).has_value());
    EXPECT_FALSE(ToIntPoint(0, 1e13).has_value());
}

TEST(PolygonTest, IntersectionAreaAndBounds) {
    IntPaths a{kRect};
    IntPaths b{{{5000, 3000}, {15000, 3000}, {15000, 9000}, {5000, 9000}}};
    IntPaths both = PolygonIntersection(a, b);
    ASSERT_EQ(both.size(), 1u);
    // The rectangles share x from 5000 to 10000 and y from 3000 to 6000, which also gives the
    // bounds checked next.
    EXPECT_DOUBLE_EQ(std::fabs(PolygonArea(both[0])), 5000.0 * 3000.0);
    EXPECT_EQ(PolygonBounds(both), (IntRect{5000, 3000, 10000, 6000}));
    EXPECT_TRUE(PolygonIntersection(a, IntPaths{{{0, 0}, {1, 1}}}).empty());

    PathsD left{{{0, 0}, {2.5, 0}, {2.5, 4}, {0, 4}}};
    PathsD half{{{1.25, -1}, {9, -1}, {9, 9}, {1.25, 9}}};
    PathsD cut = PolygonIntersection(left, half, FillRule::NonZero, 2);
    // The overlap runs from x 1.25 to 2.5 and from y 0 to 4.
    EXPECT_NEAR(PolygonArea(cut), 1.25 * 4, 1e-9);
    EXPECT_EQ(PolygonBounds(cut), (RectD{1.25, 0, 2.5, 4}));
    EXPECT_THROW(PolygonIntersection(left, half, FillRule::NonZero, 9), ArgumentOutOfRangeError);
}

TEST(PolygonTest, AreaIsSignedByOrientation) {
    // The same corners in reverse order: the size stays 10000 * 6000 = 60e6 and only the sign
    // changes.
    IntPath clockwise(kRect.rbegin(), kRect.rend());
    EXPECT_DOUBLE_EQ(PolygonArea(kRect), 60e6);
    EXPECT_DOUBLE_EQ(PolygonArea(clockwise), -60e6);
    EXPECT_DOUBLE_EQ(PolygonArea(PathD{{0, 0}, {1, 0}, {0, 1}}), 0.5);
    EXPECT_EQ(PolygonArea(IntPath{{0, 0}, {5, 5}}), 0.0);
}

TEST(PolygonTest, PointInPolygon) {
    // The result is 1 inside, -1 on an edge and 0 outside. A path of two points has no inside, so
    // even a point on its line gives 0.
    EXPECT_EQ(PointInPolygon({5000, 3000}, kRect), 1);
    EXPECT_EQ(PointInPolygon({10000, 3000}, kRect), -1);
    EXPECT_EQ(PointInPolygon({10001, 3000}, kRect), 0);
    EXPECT_EQ(PointInPolygon({1, 1}, IntPath{{0, 0}, {5, 5}}), 0);
}

}  // namespace
}  // namespace engine::testing

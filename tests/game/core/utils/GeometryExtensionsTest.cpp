/*
 * Checks the plane and space geometry helpers: point-in-polygon, area, centroid, circles, lines,
 * segments, rays and bounds. Most tests use small shapes whose answers can be worked out by hand,
 * with points placed on edges, corners and tangents, where a change of comparison would show.
 * Point-in-polygon is also compared with a separate polygon library on random shapes. Where a
 * helper reports failure, the tests also fix what it leaves in its output arguments and what it
 * logs.
 */
#include "game/core/utils/GeometryExtensions.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/utils/ListExtensions.h"

namespace lawn {
namespace {

using namespace GeometryExtensions;

// The same unit square in both windings, used to show that the order of the corners does not
// change a result.
const std::vector<Vector2> kSquareCcw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Vector2> kSquareCw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(PointInPolygonTest, BoundariesAreHalfOpen) {
    struct Case {
        Vector2 point;
        bool inside;
        const char* what;
    };
    // The bottom and left edges belong to the square, the top and right ones do not. A corner is
    // inside only if both of its edges are, which leaves the bottom-left one.
    const Case cases[] = {
        {{0.5f, 0.5f}, true, "centre"},
        {{0.5f, 0.0f}, true, "bottom edge"},
        {{0.5f, 1.0f}, false, "top edge"},
        {{0.0f, 0.5f}, true, "left edge"},
        {{1.0f, 0.5f}, false, "right edge"},
        {{0.0f, 0.0f}, true, "bottom-left vertex"},
        {{1.0f, 0.0f}, false, "bottom-right vertex"},
        {{0.0f, 1.0f}, false, "top-left vertex"},
        {{1.0f, 1.0f}, false, "top-right vertex"},
        {{2.0f, 0.5f}, false, "right of it"},
        {{-0.5f, 0.5f}, false, "left of it"},
        {{0.5f, -0.001f}, false, "just below"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInPolygon(c.point, kSquareCcw), c.inside) << c.what << " (ccw)";
        EXPECT_EQ(IsPointInPolygon(c.point, kSquareCw), c.inside) << c.what << " (cw)";
    }
}

TEST(PointInPolygonTest, AVertexAtThePointsHeightCountsOnce) {
    // The corner (2, 1) is at the height of the tested points and belongs to two edges. Counting
    // it twice, or not at all, would turn the answer for (1, 1) or (-1, 1) around.
    const std::vector<Vector2> triangle{{0, 0}, {2, 1}, {0, 2}};
    EXPECT_TRUE(IsPointInPolygon({1, 1}, triangle));
    EXPECT_FALSE(IsPointInPolygon({3, 1}, triangle));
    EXPECT_FALSE(IsPointInPolygon({-1, 1}, triangle));
    // Two tiles sharing an edge never both claim a point on it.
    const std::vector<Vector2> upper{{0, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Exactly one tile must claim each point. The list stops short of x = 1, which is on the right
    // edge of both tiles and so in neither.
    for (float x : {0.0f, 0.25f, 0.5f, 0.999f})
        EXPECT_NE(IsPointInPolygon({x, 1}, kSquareCcw), IsPointInPolygon({x, 1}, upper)) << x;
    EXPECT_FALSE(IsPointInPolygon({0, 0}, std::vector<Vector2>{}));
}

// Star-shaped polygons with integer corners, tested on a 1/16 grid against the polygon library
// (scaled to integers). Points on the boundary are left out: there the half-open rule decides.
TEST(PointInPolygonTest, AgreesWithThePolygonLibraryOffTheBoundary) {
    // Samples are whole sixteenths, which a float holds exactly, so both sides test the same
    // point.
    constexpr int kScale = 16;
    // A fixed seed keeps a failure repeatable.
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
    std::uniform_int_distribution<int> radius(5, 50), corners(3, 12), grid(-60 * kScale, 60 * kScale);
    int compared = 0, insideCount = 0;
    for (int polygonIndex = 0; polygonIndex < 200; ++polygonIndex) {
        std::vector<double> angles(static_cast<std::size_t>(corners(random)));
        for (double& a : angles) a = angle(random);
        // Sorted angles take the corners once round the origin; unsorted ones would make the edges
        // cross.
        std::sort(angles.begin(), angles.end());
        std::vector<Vector2> polygon;
        ClipperLib::Path path;
        for (double a : angles) {
            int r = radius(random);
            int x = static_cast<int>(std::lround(r * std::cos(a)));
            int y = static_cast<int>(std::lround(r * std::sin(a)));
            polygon.emplace_back(static_cast<float>(x), static_cast<float>(y));
            // The library works on integers, so its corners are scaled by 16 to match the units of
            // gx and gy.
            path.emplace_back(static_cast<ClipperLib::cInt>(x) * kScale, static_cast<ClipperLib::cInt>(y) * kScale);
        }
        for (int sample = 0; sample < 200; ++sample) {
            int gx = grid(random), gy = grid(random);
            // The library returns 1 inside, 0 outside and -1 on the boundary, so adding the result
            // to insideCount further down counts the inside points.
            int expected = ClipperLib::PointInPolygon(ClipperLib::IntPoint(gx, gy), path);
            if (expected < 0) continue;
            Vector2 point(static_cast<float>(gx) / kScale, static_cast<float>(gy) / kScale);
            ASSERT_EQ(IsPointInPolygon(point, polygon), expected == 1)
                << "polygon " << polygonIndex << " point (" << point.x << ", " << point.y << ")";
            ++compared;
            insideCount += expected;
        }
    }
    // Of 200 * 200 = 40000 samples, fewer than 1000 may be skipped as boundary points.
    EXPECT_GT(compared, 39000);
    EXPECT_GT(insideCount, 2000);  // the grid reaches inside often enough to mean something
}

TEST(PolygonAreaTest, EitherWindingAndTooFewPoints) {
    const std::vector<Vector2> triangle{{0, 0}, {4, 0}, {0, 3}};
    std::vector<Vector2> reversed(triangle.rbegin(), triangle.rend());
    EXPECT_FLOAT_EQ(CalculatePolygonArea(triangle), 6.0f);
    EXPECT_FLOAT_EQ(CalculatePolygonArea(reversed), 6.0f);
    EXPECT_FLOAT_EQ(CalculatePolygonArea(kSquareCw), 1.0f);
    // Seen from above this is a 3 by 2 rectangle in x and z, so the area is 6 although the y
    // values differ.
    const std::vector<Vector3> onGround{{0, 5, 0}, {3, 7, 0}, {3, 0, 2}, {0, 0, 2}};
    EXPECT_FLOAT_EQ(CalculatePolygonArea(onGround), 6.0f);  // heights do not count

    // The capture has to exist before the calls. Both short polygons return 0 and log one warning
    // each.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(CalculatePolygonArea(std::vector<Vector2>{{0, 0}, {1, 1}}), 0.0f);
    EXPECT_FLOAT_EQ(CalculatePolygonArea(std::vector<Vector3>{}), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("A polygon must have at least 3 points.", engine::LogLevel::Warning));
}

TEST(CentroidTest, LeavesItsPointsAlone) {
    const std::vector<Vector2> triangle{{0, 0}, {3, 0}, {0, 3}};
    std::vector<Vector2> points = triangle;
    EXPECT_EQ(Centroid(points), Vector2(1, 1));
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(points[i].Equals(triangle[i]));
    EXPECT_EQ(Centroid(points), Vector2(1, 1));  // a second call sees the same polygon

    std::vector<Vector2> reversed(triangle.rbegin(), triangle.rend());
    EXPECT_EQ(Centroid(reversed), Vector2(1, 1));
    EXPECT_EQ(Centroid(std::vector<Vector2>{{2, 2}, {4, 2}, {4, 4}, {2, 4}}), Vector2(3, 3));
    // Fewer than three points enclose no area, and the usual centroid formula divides by the area.
    // These cases have their own answers: the origin, the point itself and the midpoint.
    EXPECT_EQ(Centroid({}), Vector2(0, 0));
    EXPECT_EQ(Centroid(std::vector<Vector2>{{5, 6}}), Vector2(5, 6));
    EXPECT_EQ(Centroid(std::vector<Vector2>{{0, 0}, {2, 4}}), Vector2(1, 2));
}

TEST(GeometryExtensionsTest, CentresAndSorting) {
    EXPECT_EQ(GetCenterPoint(std::vector<Vector2>{}), Vector2(0, 0));
    // This is the plain mean of the corners: (0 + 2 + 1) / 3 and (0 + 0 + 3) / 3.
    EXPECT_EQ(GetCenterPoint(std::vector<Vector2>{{0, 0}, {2, 0}, {1, 3}}), Vector2(1, 1));
    EXPECT_EQ(GetCenterPoint(std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}}), Vector3(1, 2, 3));

    std::vector<Vector2> points{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    SortPolygonClockwise(points);
    // The angles about the centre (0, 0) are -pi/2, 0, pi/2 and pi. Rising angles run
    // counter-clockwise when y points up.
    const std::vector<Vector2> expected{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // atan2 from -pi up
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(points[i].Equals(expected[i])) << i;
}

TEST(GeometryExtensionsTest, CircleTests) {
    EXPECT_TRUE(IsPointInsideCircle({0, 0}, 1, {1, 0}));  // on the circle counts on both sides
    EXPECT_TRUE(IsPointOutsideCircle({0, 0}, 1, {1, 0}));
    EXPECT_TRUE(IsPointInsideCircle({0, 0}, 1, {0.5f, 0}));
    EXPECT_FALSE(IsPointOutsideCircle({0, 0}, 1, {0.5f, 0}));
    EXPECT_FALSE(IsPointInsideCircle({0, 0}, 1, {2, 0}));
    // The two radii may come in either order, so each check runs with both.
    for (auto [a, b] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}}) {
        EXPECT_TRUE(IsPointBetweenTwoCircles({0, 0}, a, b, {1.5f, 0}));
        EXPECT_TRUE(IsPointBetweenTwoCircles({0, 0}, a, b, {0, 2}));
        EXPECT_FALSE(IsPointBetweenTwoCircles({0, 0}, a, b, {0.5f, 0}));
        EXPECT_FALSE(IsPointBetweenTwoCircles({0, 0}, a, b, {3, 0}));
    }
    // A point already within the radius comes back unchanged. This one is the centre itself, which
    // has no direction to project along.
    EXPECT_TRUE(ClosestPointOnCircle({1, 1}, {1, 1}, 5).Equals({1, 1}));
    // The offset (3, 4) has length 5; scaled to radius 1 it is (0.6, 0.8), added to the centre (1,
    // 1).
    EXPECT_EQ(ClosestPointOnCircle({1, 1}, {4, 5}, 1), Vector2(1.6f, 1.8f));
    EXPECT_TRUE(ClosestPointOnSphere({0, 0, 0}, {0.5f, 0, 0}, 1).Equals({0.5f, 0, 0}));
    EXPECT_EQ(ClosestPointOnSphere({0, 0, 0}, {0, 3, 4}, 1), Vector3(0, 0.6f, 0.8f));
}

TEST(GeometryExtensionsTest, LineTests) {
    EXPECT_TRUE(IsPointOnLine({0, 0}, {2, 2}, {1, 1.005f}));
    EXPECT_FALSE(IsPointOnLine({0, 0}, {2, 2}, {1, 1.5f}));
    EXPECT_TRUE(IsPointOnLine({1, 0}, {1, 5}, {1.005f, 3}));  // vertical: both x values match
    // x = 9 is past the end point at 5 and still counts, so the line has no ends here.
    EXPECT_TRUE(IsPointOnLine({0, 2}, {5, 2}, {9, 2.004f}));  // horizontal: both y values match

    // Going from the first point to the second, a point above the x axis is on the left; the last
    // argument picks which side is asked for.
    EXPECT_TRUE(IsLeftPointToLine({0, 0}, {1, 0}, {0.5f, 1}, true));
    EXPECT_FALSE(IsLeftPointToLine({0, 0}, {1, 0}, {0.5f, 1}, false));
    EXPECT_TRUE(IsLeftPointToLine({0, 0}, {1, 0}, {0.5f, -1}, false));
    EXPECT_TRUE(IsLeftPointToLine({0, 0}, {1, 0}, {3, 0}, false));  // on the line: either side
    // The cheap form differs on the line itself: it answers false for both sides.
    EXPECT_FALSE(IsLeftPointToLineCheap({0, 0}, {1, 0}, {3, 0}, true));
    EXPECT_FALSE(IsLeftPointToLineCheap({0, 0}, {1, 0}, {3, 0}, false));

    // A point lies in the band when y - x is between 0 and 2. For (5, 6) it is 1, for (5, 7) it is
    // 2 and still counts, and 7.0005 passes on a small tolerance.
    Vector2 a1(0, 0), a2(1, 1), b1(0, 2), b2(1, 3);  // y = x and y = x + 2
    EXPECT_TRUE(IsPointBetweenTwoParallelLines(a1, a2, b1, b2, {5, 6}));
    EXPECT_TRUE(IsPointBetweenTwoParallelLines(b1, b2, a1, a2, {5, 7}));
    EXPECT_TRUE(IsPointBetweenTwoParallelLines(a1, a2, b1, b2, {5, 7.0005f}));
    EXPECT_FALSE(IsPointBetweenTwoParallelLines(a1, a2, b1, b2, {5, 7.1f}));
    EXPECT_FALSE(IsPointBetweenTwoParallelLines(a1, a2, b1, b2, {5, 4.9f}));

    EXPECT_TRUE(PerpendicularCounterClockWise({1, 2}).Equals({-2, 1}));
    Vector2 c = GetThirdTrianglePoint({0, 0}, {1, 0}, 1, 1);
    EXPECT_FLOAT_EQ(c.x, 0.5f);
    EXPECT_FLOAT_EQ(c.y, std::sqrt(3.0f) / 2.0f);
    // The sides from the corners (1, 1) and (1, 4) are 4 and 5 long and the base is 3, a 3-4-5
    // triangle. The result lies to the left when going from the first corner to the second.
    EXPECT_EQ(GetThirdTrianglePoint({1, 1}, {1, 4}, 4, 5), Vector2(-3, 1));  // right angle at A, counter-clockwise
}

TEST(GeometryExtensionsTest, LineCircleIntersections) {
    Vector2 first, second;
    // The intersection further along the direction from the first line point to the second comes
    // first.
    EXPECT_EQ(FindLineCircleIntersections({0, 0}, 1, {-2, 0}, {2, 0}, first, second), 2);
    EXPECT_EQ(first, Vector2(1, 0));
    EXPECT_EQ(second, Vector2(-1, 0));
    EXPECT_EQ(FindLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, first, second), 1);  // tangent
    EXPECT_EQ(first, Vector2(0, 1));
    EXPECT_TRUE(std::isnan(second.x) && std::isnan(second.y));
    // A line that misses and two equal points, which give no direction, both return 0 and set both
    // outputs to NaN.
    for (auto [p1, p2] : {std::pair{Vector2(-2, 2), Vector2(2, 2)}, std::pair{Vector2(0, 0), Vector2(0, 0)}}) {
        EXPECT_EQ(FindLineCircleIntersections({0, 0}, 1, p1, p2, first, second), 0);
        EXPECT_TRUE(std::isnan(first.x) && std::isnan(first.y) && std::isnan(second.x) && std::isnan(second.y));
    }
}

TEST(GeometryExtensionsTest, SegmentsAndLines) {
    Vector2 result(9, 9);
    EXPECT_TRUE(FindSegmentSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, result));
    EXPECT_EQ(result, Vector2(1, 1));
    EXPECT_TRUE(FindSegmentSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1}, result));  // touching ends
    EXPECT_EQ(result, Vector2(1, 0));
    // Refilled so that the zero checked below must have been written by the failing call.
    result = {9, 9};
    // The lines meet at (1.5, 1.5), past the end of the first segment at (1, 1).
    EXPECT_FALSE(FindSegmentSegmentIntersection({0, 0}, {1, 1}, {3, 0}, {0, 3}, result));  // lines cross beyond
    EXPECT_TRUE(result.Equals({0, 0}));
    EXPECT_FALSE(FindSegmentSegmentIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, result));  // parallel

    // The second and fourth arguments are directions, not points: from (2, -1) straight up the
    // line meets the x axis at (2, 0). Read as two points, the second line would cross it at (1,
    // 0).
    EXPECT_TRUE(AreLinesIntersect({0, 0}, {1, 0}, {2, -1}, {0, 1}, result));
    EXPECT_EQ(result, Vector2(2, 0));
    EXPECT_FALSE(AreLinesIntersect({0, 0}, {1, 0}, {2, -1}, {3, 0}, result));
    EXPECT_TRUE(result.Equals({0, 0}));
}

TEST(GeometryExtensionsTest, PolygonSegmentIntersections) {
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    std::vector<Vector2> result;
    ASSERT_TRUE(PolygonSegmentIntersections(square, {-1, 1}, {3, 1}, result));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], Vector2(2, 1));  // edge order: the right edge comes before the left one
    EXPECT_EQ(result[1], Vector2(0, 1));
    ASSERT_TRUE(PolygonSegmentIntersections(square, {-1, -1}, {3, 3}, result));
    ASSERT_EQ(result.size(), 2u);  // each corner is met by two edges but listed once
    EXPECT_EQ(result[0], Vector2(0, 0));
    EXPECT_EQ(result[1], Vector2(2, 2));
    // The list still holds two points from the call before, so this shows that a miss empties it.
    EXPECT_FALSE(PolygonSegmentIntersections(square, {5, 5}, {6, 6}, result));
    EXPECT_TRUE(result.empty());

    engine::LogCapture log;
    result = {{1, 1}};
    EXPECT_FALSE(PolygonSegmentIntersections(std::vector<Vector2>{{0, 0}, {1, 1}}, {0, 0}, {1, 0}, result));
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(log.Contains("sortedPolygon is not a polygon", engine::LogLevel::Error));
}

TEST(GeometryExtensionsTest, RaySphereIntersection) {
    float t = -1;
    EXPECT_TRUE(RaySphereIntersection({0, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1, t));
    EXPECT_FLOAT_EQ(t, 4);
    EXPECT_TRUE(RaySphereIntersection({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 1, t));  // from inside: the far side
    EXPECT_FLOAT_EQ(t, 1);
    // The ray's line meets the sphere at -6 and -4. The call returns false but still stores -4,
    // while a complete miss stores 0, so the distance means nothing until the return value has
    // been checked.
    EXPECT_FALSE(RaySphereIntersection({0, 0, 5}, {0, 0, 1}, {0, 0, 0}, 1, t));  // behind
    EXPECT_FLOAT_EQ(t, -4);
    EXPECT_FALSE(RaySphereIntersection({0, 5, -5}, {0, 0, 1}, {0, 0, 0}, 1, t));  // missed
    EXPECT_FLOAT_EQ(t, 0);
}

TEST(GeometryExtensionsTest, ClosestPointOutsideBounds) {
    // The second argument is the full size, so the box reaches 2 in x and z and 1 in y.
    engine::Bounds bounds({0, 0, 0}, {4, 2, 4});
    // Only the four upright sides are candidates: y stays at 5 although that is above the box. The
    // side x = 2 is 1 away and z = 2 is 1.5 away, so x moves.
    EXPECT_TRUE(ClosestPointOutsideBounds({1, 5, 0.5f}, bounds).Equals({2, 5, 0.5f}));
    EXPECT_TRUE(ClosestPointOutsideBounds({5, 0, 0}, bounds).Equals({2, 0, 0}));
    EXPECT_TRUE(ClosestPointOutsideBounds({0.5f, 0, -1.5f}, bounds).Equals({0.5f, 0, -2}));
    EXPECT_TRUE(ClosestPointOutsideBounds({0, 0, 0}, bounds).Equals({-2, 0, 0}));  // a tie: the first
}

TEST(GeometryExtensionsTest, ContainsApproximate) {
    const std::vector<Vector2> list{{0, 0}, {1, 1}};
    EXPECT_TRUE(ListExtensions::ContainsApproximate(list, {1.0005f, 0.9995f}, 0.001f));
    // Both coordinates must be within the tolerance; here x fits, but y is off by 0.1.
    EXPECT_FALSE(ListExtensions::ContainsApproximate(list, {1.0005f, 0.9f}, 0.001f));
    EXPECT_FALSE(ListExtensions::ContainsApproximate({}, {0, 0}, 1.0f));
}

}  // namespace
}  // namespace lawn

/*
 * Checks how a polygon on the ground is shrunk inward into a path of 3D points, with the polygon's
 * y becoming the path's z and height 0. The cases follow the order of attempts: the requested
 * offset first, then the safe offset computed from the shape, and finally the polygon itself.
 * Expected points are worked out by hand or from the geometry of a regular octagon. The last test
 * covers offsets and shapes that give no result at all.
 */
#include "game/city/grass/CoveragePathPlanning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lawn {
namespace {

using engine::Vector2;
using engine::Vector3;
using Path = std::vector<Vector3>;

// Compares regardless of start corner and winding, which an offset path may change. Both paths are
// taken by value, so sorting leaves the caller's untouched.
bool SamePoints(Path actual, Path expected) {
    auto less = [](const Vector3& a, const Vector3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; };
    std::sort(actual.begin(), actual.end(), less);
    std::sort(expected.begin(), expected.end(), less);
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!actual[i].Equals(expected[i])) return false;
    return true;
}

// Counterclockwise corners at the given radius. Starting at 22.5 degrees puts four of the sides
// parallel to the axes; with radius 2 the first corner is near (1.85, 0.77).
std::vector<Vector2> Octagon(float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < 8; ++i) {
        double angle = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
        points.emplace_back(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)));
    }
    return points;
}

TEST(CoveragePathPlanningTest, ARectangleShrinksByTheOffsetOnTheGround) {
    std::vector<Vector2> rectangle{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    Path path = CoveragePathPlanning::GeneratePath(rectangle, 0.5f);
    EXPECT_TRUE(SamePoints(path, {{0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, {3.5f, 0, 1.5f}, {0.5f, 0, 1.5f}}));
    for (const Vector3& p : path) EXPECT_EQ(p.y, 0.0f);
    // Either winding.
    std::vector<Vector2> clockwise(rectangle.rbegin(), rectangle.rend());
    // The reversed list turns the other way round, yet it has to shrink, not grow.
    EXPECT_TRUE(SamePoints(CoveragePathPlanning::GeneratePathInwardOffset(clockwise, 0.5f), path));
}

TEST(CoveragePathPlanningTest, FallsBackToTheSafeOffsetThenToThePolygon) {
    struct Case {
        const char* what;
        std::vector<Vector2> polygon;
        float offset;
        Path expected;
    } cases[] = {
        {"no points", {}, 0.5f, {}},
        {"one point", {{1.5f, -2.0f}}, 0.5f, {{1.5f, 0, -2.0f}}},
        {"two points", {{0, 0}, {3, 1}}, 0.5f, {{0, 0, 0}, {3, 0, 1}}},
        // Collinear: no area at any offset, and its safe offset is 0.
        {"degenerate", {{0, 0}, {1, 0}, {2, 0}}, 0.2f, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        // The rectangle's safe offset (half its width) makes it vanish as well.
        {"rectangle shrunk away", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 3.0f, {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}}},
    };
    // Points are compared by index here: a polygon that is handed back keeps its own order. For
    // the rectangle, offset 3 is too large and the safe offset of 1 closes its depth of 2
    // completely, so its four corners return.
    for (const Case& c : cases) {
        Path path = CoveragePathPlanning::GeneratePathInwardOffset(c.polygon, c.offset);
        ASSERT_EQ(path.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(path[i].Equals(c.expected[i])) << c.what << " " << i;
    }
}

TEST(CoveragePathPlanningTest, AVanishedOffsetRetriesWithTheSafeOne) {
    std::vector<Vector2> octagon = Octagon(2.0f);
    float safe = CoveragePathPlanning::FindSafeOffset(octagon);
    // A corner is nearest to the far end of the edge after next: half a side.
    float side = 2.0f * 2.0f * std::sin(22.5f * 3.14159265f / 180.0f);
    EXPECT_NEAR(safe, side / 2.0f, 1e-5f);

    // The octagon reaches about 1.85 from centre to side, so an offset of 10 leaves nothing and
    // the safe offset of about 0.77 is tried next.
    Path path = CoveragePathPlanning::GeneratePathInwardOffset(octagon, 10.0f);
    ASSERT_EQ(path.size(), 8u);
    // The corners of the octagon shrunk by the safe offset.
    float inradius = 2.0f * std::cos(22.5f * 3.14159265f / 180.0f);
    // Shrinking moves each side inward by the offset, and dividing by the cosine turns the side
    // distance back into a corner distance: (1.85 - 0.77) / 0.92 is about 1.17.
    float expectedRadius = (inradius - safe) / std::cos(22.5f * 3.14159265f / 180.0f);
    for (const Vector3& p : path) EXPECT_NEAR(std::hypot(p.x, p.z), expectedRadius, 2e-3f);
}

TEST(CoveragePathPlanningTest, OffsetsThatCannotScaleNeverReachTheLibrary) {
    std::vector<Vector2> rectangle{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    float nan = std::numeric_limits<float>::quiet_NaN();
    for (float offset : {std::numeric_limits<float>::max() / 2.0f, -std::numeric_limits<float>::infinity(), nan})
        EXPECT_TRUE(CoveragePathPlanning::TryGetPolygonOffset(rectangle, offset).empty()) << offset;
    EXPECT_TRUE(CoveragePathPlanning::TryGetPolygonOffset({{{0, 0}, {1, 1}}}, 0.1f).empty());
    // Two points have no safe offset, and the value returned instead is one that the loop above
    // shows TryGetPolygonOffset answering with an empty result.
    EXPECT_EQ(CoveragePathPlanning::FindSafeOffset(std::vector<Vector2>{{0, 0}, {1, 1}}),
              std::numeric_limits<float>::max() / 2.0f);
    // A growing (negative) offset is the library's to take.
    EXPECT_EQ(CoveragePathPlanning::TryGetPolygonOffset(rectangle, -1.0f).size(), 1u);
}

}  // namespace
}  // namespace lawn

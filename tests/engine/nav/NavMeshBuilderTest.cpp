/*
 * Tests the mesh builder and the queries on its result without an engine or scene. Meshes are
 * built from small triangle lists or from the shared plane with hole and island, then asked for
 * nearest points and paths. The agent radius of 0.5 shows in the expected numbers, because the
 * walkable surface ends that far from edges and obstacles. Bad input has to end in an exception,
 * and a query that finds nothing has to say so in its result as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace engine::testing {
namespace {

const std::vector<Vector3> kSquare = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {10, 0, 10}};
// The order of the corners decides which way a triangle faces: for 0, 2, 3 the cross product of
// the edges (0, 0, 10) and (10, 0, 10) is (0, 100, 0), so it faces up.
const std::vector<int> kSquareUp = {0, 2, 3, 0, 3, 1};

// A query and whether it should succeed; name also becomes part of the test's name, so it may hold
// only letters and digits.
struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    bool expectHit;
};

class SamplePositionTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestMeshPointWithinTheDistance) {
    // Static, so the mesh is built once and shared by the cases that run in this process.
    static std::shared_ptr<NavMeshData> mesh = PlaneWithHoleAndIsland();
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    ASSERT_EQ(mesh->SamplePosition(c.point, c.maxDistance, hit), c.expectHit);
    // The result must carry the flag on a miss too, not only the return value.
    EXPECT_EQ(hit.hit, c.expectHit);
    if (!c.expectHit) return;
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-3f);
    // No mesh point is nearer than the hit: probe around the hit's distance.
    NavMeshHit closer;
    // Skipped for points on the mesh: their distance is 0, and a search within 0 would rightly
    // find the same point again.
    if (hit.distance > 0.01f) {
        EXPECT_FALSE(mesh->SamplePosition(c.point, hit.distance * 0.99f, closer));
    }
}

// The limits are chosen around known distances. The hole's centre is at least 2 units from the
// mesh, so 1 is too short; x = -1000 is about 1000 units from the plane and within 1024, x = -1100
// is not. Infinity is a valid limit.
INSTANTIATE_TEST_SUITE_P(
    PlaneWithHole, SamplePositionTest,
    ::testing::Values(SampleCase{"OnTheMesh", {4, 0, 4}, 1024, true},
                      SampleCase{"InTheHole", {10, 0, 10}, 1024, true},
                      SampleCase{"InTheHoleButTooFar", {10, 0, 10}, 1.0f, false},
                      SampleCase{"HighAbove", {4, 50, 4}, 1024, true},
                      SampleCase{"FarAwayWithin1024", {-1000, 0, 10}, 1024, true},
                      SampleCase{"FarAwayBeyond1024", {-1100, 0, 10}, 1024, false},
                      SampleCase{"NearTheIsland", {45, 0, 10}, 1024, true},
                      SampleCase{"AnyDistance", {5000, 0, 5000}, std::numeric_limits<float>::infinity(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuilderTest, TheSurfaceLiesOnFlatGroundAndKeepsTheRadiusFromEdges) {
    auto mesh = NavMeshBuilder::Build(kSquare, kSquareUp);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({5, 0, 5}, 1, hit));
    EXPECT_FLOAT_EQ(hit.position.y, 0.0f);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    // Off the edge, the nearest point is at least the agent radius inside the square.
    ASSERT_TRUE(mesh->SamplePosition({-3, 0, 5}, 1024, hit));
    // The lower bound is the agent radius; the upper one leaves room for the surface to start a
    // little further in.
    EXPECT_GE(hit.position.x, 0.5f);
    EXPECT_LT(hit.position.x, 1.2f);
    EXPECT_FLOAT_EQ(hit.position.z, 5.0f);
}

TEST(NavMeshBuilderTest, BlockedSourceCutsItsFootprintOutOfTheGround) {
    NavMeshBuildSource ground{kSquare, kSquareUp, true};
    NavMeshBuildSource building;
    // The box has vertices but no indices, so a blocked source must cut the ground by the extent
    // of its points alone.
    building.walkable = false;
    building.vertices = {{4, 0, 4}, {6, 0, 4}, {4, 0, 6}, {6, 0, 6}, {4, 8, 4}, {6, 8, 4}, {4, 8, 6}, {6, 8, 6}};
    auto mesh = NavMeshBuilder::Build({ground, building});

    NavMeshHit hit;
    // The search reaches too little around the centre to touch the mesh, which starts at least 1.5
    // units away.
    EXPECT_FALSE(mesh->FindNearest({5, 0, 5}, {0.5f, 1, 0.5f}, hit));
    ASSERT_TRUE(mesh->SamplePosition({5, 0, 5}, 1024, hit));
    EXPECT_GE(hit.distance, 1.0f + 0.5f);  // half the footprint plus the agent radius

    NavMeshPath path;
    // The straight line at z = 5 runs through the building, so the path has to go around it.
    ASSERT_TRUE(mesh->CalculatePath({1, 0, 5}, {9, 0, 5}, {1, 2, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (int s = 0; s <= 100; ++s) {
            // Takes 101 points on each leg. The comparison below is strict, so touching the
            // footprint's border would pass.
            Vector3 p = Vector3::LerpUnclamped(path.corners[i - 1], path.corners[i], s / 100.0f);
            EXPECT_FALSE(p.x > 4 && p.x < 6 && p.z > 4 && p.z < 6) << "the path crosses the building";
        }
}

TEST(NavMeshBuilderTest, PathToAnUnreachableIslandIsPartial) {
    auto mesh = PlaneWithHoleAndIsland();
    NavMeshPath path;
    // A partial path still counts as success; only the status tells it from a complete one.
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {35, 0, 10}, {1, 2, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 20.0f);  // ends on the plane, as close to the island as it gets
    EXPECT_GT(path.corners.back().x, 18.0f);
    // Off the mesh altogether: no path.
    EXPECT_FALSE(mesh->CalculatePath({2, 0, 2}, {25, 0, 10}, {1, 2, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The same path object still held the corners of the partial path, so a failed query has to
    // clear them.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshBuilderTest, RefusesBadInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vector3> withNaN = {{0, 0, 0}, {10, 0, 0}, {0, nan, 10}, {10, 0, 10}};
    // In turn: a count that is no multiple of three, an index past the last vertex (4 where 3 is
    // the highest), a negative index, a vertex with NaN, and no triangles at all.
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, std::vector<int>{0, 2}), ArgumentError);
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, std::vector<int>{0, 2, 4}), ArgumentError);
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, std::vector<int>{0, -1, 2}), ArgumentError);
    EXPECT_THROW(NavMeshBuilder::Build(withNaN, kSquareUp), ArgumentError);
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, std::vector<int>{}), ArgumentError);
    // Faces turned down are not walkable: nothing is left.
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, std::vector<int>{0, 3, 2, 0, 1, 3}), InvalidOperationError);
    NavMeshBuildSettings settings;
    // A cell size of zero is refused as out of range.
    settings.cellSize = 0.0f;
    EXPECT_THROW(NavMeshBuilder::Build(kSquare, kSquareUp, settings), ArgumentOutOfRangeError);

    auto mesh = NavMeshBuilder::Build(kSquare, kSquareUp);
    NavMeshHit hit;
    EXPECT_THROW(mesh->SamplePosition({1, 0, 1}, -1.0f, hit), ArgumentOutOfRangeError);
    // NaN compares false with everything, so a plain test for a negative distance would let it
    // through.
    EXPECT_THROW(mesh->SamplePosition({1, 0, 1}, nan, hit), ArgumentOutOfRangeError);
    EXPECT_THROW(mesh->SamplePosition({nan, 0, 1}, 5.0f, hit), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks sweeps of a ray or sphere against a sphere, a box and a capsule, one table row for each
 * situation. A row holds a closure that runs the sweep and the first contact expected from it; the
 * single test body calls the closure and compares hit, distance, point and normal. Distances are
 * measured along the path to the centre of the moving sphere, while the contact point lies on the
 * shape that is hit. A sweep that starts inside or already touching reports no hit.
 */
#include "engine/physics/ShapeCasts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace engine {
namespace {

struct SweepCase {
    const char* name;
    std::function<std::optional<SweepHit>()> sweep;
    bool hit;
    // Compared only when a hit is expected; rows for a miss fill the rest with zeros.
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// The direction is normalized so that distances come out in world units. Radius 0 turns the sphere
// into a ray.
SphereSweep Along(Vector3 origin, Vector3 direction, float radius = 0.0f, float maxDistance = 100.0f) {
    return {origin, direction.Normalized(), radius, maxDistance};
}

// The extents are half sizes, so the box reaches from -1 to 1 on each axis and its near face in
// the table is at z = -1.
OrientedBox UnitBox() {
    OrientedBox box;
    box.extents = {1.0f, 1.0f, 1.0f};
    return box;
}

// A sphere of radius 0.6 touches one of radius 1 when the centres are 1.6 apart. With 1.5 of that
// sideways, sqrt(2.56 - 2.25) = 0.557 remains along the path, so the hit comes at 5 - 0.557. Both
// constants must stay above the table, which reads them while it is initialized.
const float kSideGap = std::sqrt(1.6f * 1.6f - 1.5f * 1.5f);
// The path passes the box corner 0.3 away in x and in y, which uses up 0.09 + 0.09 = 0.18 of the
// squared radius 0.25.
const float kCornerGap = std::sqrt(0.25f - 0.18f);

class ShapeSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ShapeSweepTest, FirstContact) {
    const SweepCase& c = GetParam();
    auto hit = c.sweep();
    // Stops the test when only one side has a hit; the early return then covers an expected miss,
    // where there is no value to read.
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit->point, c.point), 0.0f, 1e-4f) << hit->point.x << "," << hit->point.y << ","
                                                                      << hit->point.z;
    EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, 1e-4f)
        << hit->normal.x << "," << hit->normal.y << "," << hit->normal.z;
}

// For the box edge, a centre at x = 1.3 is 0.3 past the edge, so radius 0.5 leaves 0.4 in depth:
// distance 5 - 1 - 0.4 = 3.6 and normal (0.3, 0, -0.4) / 0.5. The last capsule row starts on the
// axis but beyond the end, where a test against an endless cylinder would wrongly take it as
// inside.
const SweepCase kSweeps[] = {
    {"RayOnSphere", [] { return SweepSphere(Along({0, 0, -5}, {0, 0, 1}), {}, 1.0f); }, true, 4.0f, {0, 0, -1},
     {0, 0, -1}},
    {"SphereOnSphere", [] { return SweepSphere(Along({0, 0, -5}, {0, 0, 1}, 0.5f), {}, 1.0f); }, true, 3.5f,
     {0, 0, -1}, {0, 0, -1}},
    {"RayPastSphere", [] { return SweepSphere(Along({1.5f, 0, -5}, {0, 0, 1}), {}, 1.0f); }, false, 0.0f, {}, {}},
    {"SphereGrazingSphere", [] { return SweepSphere(Along({1.5f, 0, -5}, {0, 0, 1}, 0.6f), {}, 1.0f); }, true,
     5.0f - kSideGap, Vector3(1.5f, 0, -kSideGap) / 1.6f, Vector3(1.5f, 0, -kSideGap) / 1.6f},
    {"RayFromInsideSphere", [] { return SweepSphere(Along({0, 0, 0.5f}, {0, 0, 1}), {}, 1.0f); }, false, 0.0f, {}, {}},
    {"SphereStartingInContact", [] { return SweepSphere(Along({0, 0, -1.5f}, {0, 0, 1}, 0.5f), {}, 1.0f); }, false, 0.0f, {}, {}},
    {"RayAwayFromSphere", [] { return SweepSphere(Along({0, 0, -5}, {0, 0, -1}), {}, 1.0f); }, false, 0.0f, {}, {}},
    {"SphereBeyondMaxDistance", [] { return SweepSphere(Along({0, 0, -5}, {0, 0, 1}, 0.0f, 3.9f), {}, 1.0f); },
     false, 0.0f, {}, {}},
    {"RayOnBoxFace", [] { return SweepBox(Along({0.2f, 0.3f, -5}, {0, 0, 1}), UnitBox()); }, true, 4.0f,
     {0.2f, 0.3f, -1}, {0, 0, -1}},
    {"RayOnBoxFromAbove", [] { return SweepBox(Along({0, 5, 0}, {0, -1, 0}), UnitBox()); }, true, 4.0f, {0, 1, 0},
     {0, 1, 0}},
    {"SphereOnBoxFace", [] { return SweepBox(Along({0, 0, -5}, {0, 0, 1}, 0.5f), UnitBox()); }, true, 3.5f,
     {0, 0, -1}, {0, 0, -1}},
    {"RayPastBoxEdge", [] { return SweepBox(Along({1.3f, 0, -5}, {0, 0, 1}), UnitBox()); }, false, 0.0f, {}, {}},
    {"SphereOnBoxEdge", [] { return SweepBox(Along({1.3f, 0, -5}, {0, 0, 1}, 0.5f), UnitBox()); }, true, 3.6f,
     {1, 0, -1}, {0.6f, 0, -0.8f}},
    {"SphereOnBoxCorner", [] { return SweepBox(Along({1.3f, 1.3f, -5}, {0, 0, 1}, 0.5f), UnitBox()); }, true,
     5.0f - 1.0f - kCornerGap, {1, 1, -1}, Vector3(0.3f, 0.3f, -kCornerGap) / 0.5f},
    {"SphereStartingOverBoxEdge", [] { return SweepBox(Along({1.2f, 0, -1.2f}, {0, 0, 1}, 0.5f), UnitBox()); },
     false, 0.0f, {}, {}},
    {"RayFromInsideBox", [] { return SweepBox(Along({0, 0, 0}, {1, 0, 0}), UnitBox()); }, false, 0.0f, {}, {}},
    {"RayOnCapsuleSide", [] { return SweepCapsule(Along({0, 0.5f, -5}, {0, 0, 1}), {0, -1, 0}, {0, 1, 0}, 0.5f); },
     true, 4.5f, {0, 0.5f, -0.5f}, {0, 0, -1}},
    {"RayOnCapsuleEnd", [] { return SweepCapsule(Along({0, 5, 0}, {0, -1, 0}), {0, -1, 0}, {0, 1, 0}, 0.5f); }, true,
     3.5f, {0, 1.5f, 0}, {0, 1, 0}},
    {"SphereOnCapsuleSide",
     [] { return SweepCapsule(Along({0, 0, -5}, {0, 0, 1}, 0.5f), {0, -1, 0}, {0, 1, 0}, 0.5f); }, true, 4.0f,
     {0, 0, -0.5f}, {0, 0, -1}},
    {"RayBesideCapsuleEnd",
     [] { return SweepCapsule(Along({0.6f, 1.2f, -5}, {0, 0, 1}), {0, -1, 0}, {0, 1, 0}, 0.5f); }, false, 0.0f, {}, {}},
    {"RayFromBeyondCapsuleEndInsideItsCylinder",
     [] { return SweepCapsule(Along({0, 5, 0}, {0, 1, 0}), {0, -1, 0}, {0, 1, 0}, 0.5f); }, false, 0.0f, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeSweepTest, ::testing::ValuesIn(kSweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

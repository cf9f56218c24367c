// A dolly camera standing on a spline path, and the confiner that keeps a camera inside a shape
// on the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vcam/CameraConfiner2D.h"
#include "engine/vcam/SplinePath.h"
#include "tests/engine/vcam/VcamTestSupport.h"

namespace engine {
namespace {

using testing::VcamFixture;
using Units = SplinePath::Units;

// These tests drive virtual cameras through whole engine frames and compare where they end up. The
// first evaluates a spline path directly, without a camera. The other two set up a camera, call
// Step() and then read its State(), because changes to the path position, target or shape are
// checked only after a frame has run. Positions are compared by distance, with a wider tolerance
// for splines than for the confiner.
class DollyAndConfinerTest : public VcamFixture {
protected:
    // Waypoints are relative to the path's object: with the object at (0, 5, 0), a waypoint (10,
    // 0, 0) is evaluated as (10, 5, 0).
    SplinePath* AddPath(std::vector<Vector3> waypoints, Vector3 position = {}) {
        SceneObject* object = scene.CreateRoot("Path");
        object->transform().SetPosition(position);
        auto* path = object->AddComponent<SplinePath>();
        path->Waypoints = std::move(waypoints);
        return path;
    }
    static bool Near(Vector3 a, Vector3 b, float tolerance = 0.05f) { return (a - b).Magnitude() <= tolerance; }
};

TEST_F(DollyAndConfinerTest, APathPassesThroughItsWaypointsAndIsMeasuredInKnotsDistanceOrShare) {
    SplinePath* line = AddPath({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0, 5, 0});
    EXPECT_NEAR(line->PathLength(), 20.0f, 0.01f);
    struct Case {
        float position;
        Units units;
        Vector3 expected;
    };
    // The path is 20 long with knots 0 to 2, so the share 0.75 and the distance 15 are the same
    // point. Positions off either end stop at that end: distance -3 gives the start, knot 99 and
    // share 1.5 the last waypoint.
    for (const Case& c : {Case{0, Units::Knot, {0, 5, 0}}, Case{1, Units::Knot, {10, 5, 0}},
                          Case{2, Units::Knot, {20, 5, 0}}, Case{5, Units::Distance, {5, 5, 0}},
                          Case{15, Units::Distance, {15, 5, 0}}, Case{0.75f, Units::Normalized, {15, 5, 0}},
                          Case{-3, Units::Distance, {0, 5, 0}}, Case{99, Units::Knot, {20, 5, 0}},
                          Case{1.5f, Units::Normalized, {20, 5, 0}}}) {
        SCOPED_TRACE(::testing::Message() << c.position << " in units " << static_cast<int>(c.units));
        EXPECT_TRUE(Near(line->EvaluatePosition(c.position, c.units), c.expected))
            << line->EvaluatePosition(c.position, c.units).x;
    }

    // A bend is rounded between its waypoints, and a looped path wraps back to its start.
    SplinePath* bend = AddPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Knot 1.5 lies between (10, 0, 0) and (10, 0, 10). Straight segments would keep x at 10 and
    // the length at 20, so exceeding both shows that the curve swings outside the corner.
    const Vector3 between = bend->EvaluatePosition(1.5f, Units::Knot);
    EXPECT_GT(between.x, 10.0f);
    EXPECT_GT(bend->PathLength(), 20.0f);
    bend->Looped = true;
    // Three waypoints make a loop three knots long, so 3 wraps to knot 0 and -1 to knot 2, where
    // an open path would stop at its ends.
    EXPECT_TRUE(Near(bend->EvaluatePosition(3.0f, Units::Knot), {0, 0, 0}));
    EXPECT_TRUE(Near(bend->EvaluatePosition(-1.0f, Units::Knot), {10, 0, 10}));
}

TEST_F(DollyAndConfinerTest, ADollyCameraStandsWhereItsPathPositionSays) {
    VirtualCamera* vcam = AddCamera("Dolly", 10);
    vcam->Body = VirtualCamera::BodyMode::SplineDolly;
    vcam->Path = Ref<SplinePath>(AddPath({{0, 20, -10}, {30, 20, -10}}));
    vcam->PathPosition = 0.5f;
    Step();
    EXPECT_TRUE(Near(vcam->State().Position, {15, 20, -10}));
    EXPECT_TRUE(Near(Shown(), {15, 20, -10}));
    vcam->PathUnits = Units::Distance;
    vcam->PathPosition = 6;
    Step();
    EXPECT_TRUE(Near(vcam->State().Position, {6, 20, -10}));
}

TEST_F(DollyAndConfinerTest, TheConfinerMovesAnOutsideCameraToTheNearestEdgeAndLeavesAnInsideOneAlone) {
    VirtualCamera* vcam = AddCamera("Player", 10);
    Transform* target = AddTarget("Target", {});
    vcam->SetFollow(target);
    vcam->FollowOffset = {0, 30, 0};
    auto* confiner = vcam->sceneObject().AddComponent<CameraConfiner2D>();
    confiner->BoundingShape = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    struct Case {
        Vector3 target;
        Vector3 shown;
    };
    // Shape points are ground x and z, and the height of 30 is never changed. Each axis can be
    // corrected alone, as x from -4 to 0, or both together, as (25, 14) to the corner (20, 10). A
    // camera exactly on the edge stays put.
    for (const Case& c : {Case{{5, 0, 5}, {5, 30, 5}}, Case{{-4, 0, 5}, {0, 30, 5}}, Case{{25, 0, 14}, {20, 30, 10}},
                          Case{{8, 0, -1}, {8, 30, 0}}, Case{{20, 0, 3}, {20, 30, 3}}}) {
        SCOPED_TRACE(::testing::Message() << c.target.x << ", " << c.target.z);
        target->SetPosition(c.target);
        Step();
        EXPECT_TRUE(Near(vcam->State().Position, c.shown, 1e-4f));
    }
    confiner->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(vcam->State().Position, {20, 30, 3}, 1e-4f));
    // The full rectangle would pull this target to its corner (0, 0), so the camera reaching (-9,
    // -9) shows that two points confine nothing.
    target->SetPosition({-9, 0, -9});
    confiner->SetEnabled(true);
    confiner->BoundingShape.resize(2);  // no shape: nothing to keep it in
    Step();
    EXPECT_TRUE(Near(vcam->State().Position, {-9, 30, -9}, 1e-4f));
}

}  // namespace
}  // namespace engine

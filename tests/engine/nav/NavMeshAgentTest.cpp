/*
 * Drives NavMeshAgent on a plane with a hole and an unreachable island, frame by frame, through
 * the fixture's engine. A typical test spawns an agent, sets a destination, runs frames until the
 * remaining distance falls under the arrival threshold, and then compares the position with
 * destination(), the point the path really ends at. Others interrupt the walk by stopping,
 * disabling, teleporting or taking the mesh away. The determinism test builds its own engine and
 * mesh so that two complete runs can be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace engine::testing {
namespace {

using NavMeshAgentTest = NavFixture;

// Start and destination lie on opposite sides of the hole at z = 10, so the straight line is
// blocked and the path needs at least one bend before its end.
TEST_F(NavMeshAgentTest, ReachesTheDestinationExactlyAroundTheHole) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 10});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    Vector3 end = agent->destination();
    std::vector<Vector3> corners = agent->RemainingCorners();
    ASSERT_GE(corners.size(), 2u);
    EXPECT_TRUE(corners.back().Equals(end));
    // RemainingCorners doesn't include the agent's own position, so the first leg is checked from
    // the transform.
    Vector3 from = agent->transform().position();
    for (Vector3 corner : corners) {
        EXPECT_FALSE(CrossesHole(from, corner));
        from = corner;
    }

    // The helper is content with less than 0.05 left, and at speed 2 a frame covers about 0.033.
    // The checks that follow are stricter: the agent must be on the end itself, not just near it.
    ASSERT_GT(RunUntilArrived(*agent), 0);
    Vector3 at = agent->transform().position();
    EXPECT_TRUE(at.Equals(end)) << at.x << " " << at.y << " " << at.z;
    EXPECT_TRUE(agent->nextPosition().Equals(end));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->hasPath());
    // Standing still afterwards.
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(agent->transform().position().Equals(end));
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

// One frame of 0.1 s at speed 3 covers 0.3 units: z goes from 2 to 2.3 and 3.7 of the 4 units
// remain.
TEST_F(NavMeshAgentTest, MovesAtItsSpeedInScaledTimeAndFacesWhereItGoes) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2}, 3.0f);
    ASSERT_TRUE(agent->SetDestination({2, 0, 6}));
    engine.Frame(0.1);
    EXPECT_NEAR(agent->velocity().Magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(agent->transform().position().z, 2.3f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 3.7f, 1e-4f);
    // A positive dot product only asks for less than 90 degrees between the two directions, so an
    // agent that turns gradually passes too.
    EXPECT_GT(Vector3::Dot(agent->transform().forward(), Vector3::Forward()), 0.0f);

    // With time scaled to zero the frames still run, but the agent must neither move nor report a
    // velocity.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_NEAR(agent->transform().position().z, 2.3f, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

// No frame runs between the second SetDestination and the checks. A leftover distance of 0 from
// the first path would look like arrival to a caller that polls remainingDistance.
TEST_F(NavMeshAgentTest, RemainingDistanceIsTheNewPathsLengthAtOnce) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2}, 50.0f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 2}));
    ASSERT_GT(RunUntilArrived(*agent), 0);
    ASSERT_EQ(agent->remainingDistance(), 0.0f);

    ASSERT_TRUE(agent->SetDestination({18, 0, 18}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    float length = 0.0f;
    Vector3 from = agent->transform().position();
    for (Vector3 corner : agent->RemainingCorners()) {
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    EXPECT_NEAR(agent->remainingDistance(), length, 1e-3f);
    // No path can be shorter than the straight line, here about 21.9 units; the small margin
    // covers rounding.
    EXPECT_GE(agent->remainingDistance(), Vector3::Distance({3, 0, 2}, {18, 0, 18}) - 1e-3f);
}

TEST_F(NavMeshAgentTest, RefusedDestinationKeepsTheCurrentPath) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({6, 0, 2}));
    float remaining = agent->remainingDistance();
    Vector3 destination = agent->destination();
    // The middle of the hole, the gap between plane and island, a point 30 units above the plane,
    // and one far outside it.
    for (Vector3 off : {Vector3(10, 0, 10), Vector3(25, 0, 10), Vector3(6, 30, 2), Vector3(-50, 0, 2)})
        EXPECT_FALSE(agent->SetDestination(off)) << off.x << " " << off.y << " " << off.z;
    // Compared exactly, as no frame has run and a refused call must leave the path untouched.
    EXPECT_EQ(agent->remainingDistance(), remaining);
    EXPECT_TRUE(agent->destination().Equals(destination));
    EXPECT_GT(RunUntilArrived(*agent), 0);
    EXPECT_TRUE(agent->transform().position().Equals(destination));
}

// The island can't be reached, so destination() gives the end of the partial path on the plane (x
// below 20) instead of the requested point, and the remaining distance counts down to that end.
TEST_F(NavMeshAgentTest, EndOfAPartialPathCountsAsArrival) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 10});
    ASSERT_TRUE(agent->SetDestination({35, 0, 10}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Vector3 end = agent->destination();
    EXPECT_LT(end.x, 20.0f);
    ASSERT_GT(RunUntilArrived(*agent), 0);
    EXPECT_TRUE(agent->transform().position().Equals(end));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, TwoAgentsHeadingForOneCornerBothArrive) {
    NavMeshAgent* a = Spawn("A", {2, 0, 2});
    NavMeshAgent* b = Spawn("B", {2, 0, 18}, 2.5f);
    ASSERT_TRUE(a->SetDestination({18, 0, 10}));
    ASSERT_TRUE(b->SetDestination({18, 0, 10}));
    ASSERT_GT(RunUntilArrived(*a), 0);
    // Both agents move in the frames run for the first one. The helper runs at least one frame
    // before it tests, so an agent that is already there gives 1, not 0.
    ASSERT_GT(RunUntilArrived(*b), 0);
    // Sharing a destination must not make the agents hold each other off it.
    EXPECT_TRUE(a->transform().position().Equals(b->transform().position()));
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    EXPECT_EQ(b->remainingDistance(), 0.0f);
}

// The flag pauses the agent without dropping its path: position and remaining distance stay as
// they were for 30 frames, and clearing it is enough to go on, without a new SetDestination.
TEST_F(NavMeshAgentTest, StopFlagHaltsAndReleasingItGoesOn) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 8}));
    engine.RunFrames(10);
    agent->isStopped = true;
    Vector3 held = agent->transform().position();
    float remaining = agent->remainingDistance();
    engine.RunFrames(30);
    EXPECT_TRUE(agent->transform().position().Equals(held));
    EXPECT_EQ(agent->remainingDistance(), remaining);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    agent->isStopped = false;
    EXPECT_GT(RunUntilArrived(*agent), 0);
}

// Speed 1000 for 0.1 s allows 100 units, far more than the path is long. The single step has to
// follow the bends and stop at the end.
TEST_F(NavMeshAgentTest, OneBigStepLandsOnTheEnd) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 10}, 1000.0f);
    ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
    Vector3 end = agent->destination();
    engine.Frame(0.1);
    EXPECT_TRUE(agent->transform().position().Equals(end));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

// A mower's ring: many legs, each far shorter than one frame's travel at its speed, the next leg
// set only after the last one arrived. Every leg must land exactly on its end; none may read as
// arrived early or overshoot.
TEST_F(NavMeshAgentTest, ManyShortLegsAtHighSpeedEachLandOnTheirEnd) {
    // At speed 40 a frame covers about 0.67 units, while the targets lie in a patch of 0.6 by 0.2,
    // so no leg is longer than about 0.63. Leg 0 aims at the starting point itself, which makes an
    // empty walk count as arrival too.
    NavMeshAgent* agent = Spawn("Mower", {4, 0, 4}, 40.0f);
    for (int leg = 0; leg < 60; ++leg) {
        SCOPED_TRACE(leg);
        const Vector3 target(4.0f + 0.1f * static_cast<float>(leg % 7), 0.0f, 4.0f + 0.05f * static_cast<float>(leg % 5));
        ASSERT_TRUE(agent->SetDestination(target));
        const Vector3 end = agent->destination();
        ASSERT_GT(RunUntilArrived(*agent, 10), 0);
        EXPECT_TRUE(agent->transform().position().Equals(end));
    }
}

TEST_F(NavMeshAgentTest, ReEnabledAgentStartsWhereItWasTeleported) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({6, 0, 2}));
    engine.RunFrames(5);
    // Disabling takes the agent off the mesh. The transform is then moved behind its back, and
    // enabling must start from there, without the old path.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->transform().SetPosition({15, 0, 15});
    engine.RunFrames(5);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->transform().position().Equals({15, 0, 15}));
    EXPECT_FALSE(agent->hasPath());
    ASSERT_TRUE(agent->SetDestination({15, 0, 18}));
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 1e-4f);
    ASSERT_GT(RunUntilArrived(*agent), 0);

    ASSERT_TRUE(agent->Warp({4, 0, 16}));
    EXPECT_TRUE(agent->transform().position().Equals({4, 0, 16}));
    EXPECT_FALSE(agent->hasPath());
    // A refused warp must leave the agent where the previous one put it.
    EXPECT_FALSE(agent->Warp({4, 0, 100}));  // beyond the placement range
    EXPECT_TRUE(agent->transform().position().Equals({4, 0, 16}));
}

TEST_F(NavMeshAgentTest, TransformMovedMidPathPlansAgainFromThere) {
    NavMeshAgent* agent = Spawn("Mower", {2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({18, 0, 2}));
    engine.RunFrames(10);
    agent->transform().SetPosition({2, 0, 18});
    // One frame at speed 2 moves about 0.033 units, inside the tolerance of 0.1; an agent pulled
    // back to its old route would be near z = 2.
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(agent->transform().position().z, 18.0f, 0.1f);
    ASSERT_GT(RunUntilArrived(*agent), 0);
    // The destination survives the move, since SetDestination is not called again.
    EXPECT_TRUE(agent->transform().position().Equals({18, 0, 2}));
}

TEST_F(NavMeshAgentTest, AgentEnabledBeforeTheMeshIsPlacedWhenItIsShown) {
    // The fixture has already added the mesh, so it is removed first to let the agent be enabled
    // without one.
    NavMesh::RemoveNavMeshData(instance);
    NavMeshAgent* agent = Spawn("Early", {5, 0, 5});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({6, 0, 6}));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, 1024, hit));

    // The new handle goes back into the fixture's member. The agent must be on the mesh right
    // after this call, with no frame in between.
    instance = NavMesh::AddNavMeshData(Mesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, 1024, hit));
    EXPECT_TRUE(agent->SetDestination({6, 0, 6}));
    NavMesh::RemoveNavMeshData(instance);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
}

// Positions of two agents over a run with uneven steps, for comparing runs bit for bit.
std::vector<Vector3> RecordRun() {
    // Each run has its own engine and a newly built mesh, so nothing carries over from the
    // previous run.
    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("nav");
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(PlaneWithHoleAndIsland());
    std::vector<NavMeshAgent*> agents;
    for (Vector3 start : {Vector3(1.5f, 0, 9.3f), Vector3(17.1f, 0, 3.7f)}) {
        SceneObject* object = scene.CreateRoot("Agent");
        object->transform().SetPosition(start);
        agents.push_back(object->AddComponent<NavMeshAgent>());
    }
    agents[0]->speed = 2.3f;
    agents[1]->speed = 1.7f;
    agents[0]->SetDestination({18.2f, 0, 11.1f});
    agents[1]->SetDestination({3.3f, 0, 14.9f});
    std::vector<Vector3> trace;
    for (int frame = 0; frame < 600; ++frame) {
        // Every third frame lasts 1/30 s and the others 1/70 s, about 12.4 s in all.
        engine.Frame(frame % 3 == 0 ? 1.0 / 30.0 : 1.0 / 70.0);
        for (NavMeshAgent* agent : agents) trace.push_back(agent->transform().position());
    }
    // The mesh is added through a static call, so it is removed by hand before the next run adds
    // its own.
    NavMesh::RemoveNavMeshData(instance);
    return trace;
}

TEST(NavMeshAgentDeterminismTest, RunsRepeatBitForBit) {
    std::vector<Vector3> first = RecordRun();
    std::vector<Vector3> second = RecordRun();
    ASSERT_EQ(first.size(), second.size());
    // The trace holds two positions per frame, so sample 7 is the second agent in frame 3.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(first[i].Equals(second[i])) << "sample " << i;
    EXPECT_FALSE(first.front().Equals(first.back()));
}

}  // namespace
}  // namespace engine::testing

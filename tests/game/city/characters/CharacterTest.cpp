/*
 * Tests a complete character through its public calls, with frames of 1/60 s. MoveTo hands control
 * to the nav mesh agent, while Move and Teleport hand it to the steering controller, and each
 * switch enables one back-end and disables the other. Arrival runs the callbacks first and then
 * stops the character, so tests wait for the Idle state and look at position, callbacks and
 * animator afterwards. The final tests cover held routines and cloning.
 */
#include "game/city/characters/Character.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/GameTypes.h"
#include "tests/game/city/characters/CharacterTestSupport.h"

namespace lawn {
namespace {

using engine::Quaternion;
using engine::Vector3;
using State = Character::State;
using MovementType = Character::MovementType;

class CharacterTest : public testing::CharacterFixture {
protected:
    // The reference is bound from parts, so parts has to stay declared before it.
    CharacterTest() : parts(Spawn("Mower", {5, 0, 5})), character(*parts.character) {}

    Vector3 Position() const { return character.transform().position(); }
    // A character also starts out Idle, so this means arrival only once a MoveTo has put it into
    // Run.
    bool Arrived() const { return character.CurrentState() == State::Idle; }

    testing::CharacterParts parts;
    testing::TestWorker& character;
};

TEST_F(CharacterTest, StartsIdleOnTheSteeringBackEnd) {
    EXPECT_EQ(character.CurrentState(), State::Idle);
    EXPECT_EQ(character.CurrentMovementType(), MovementType::CharacterController);
    EXPECT_TRUE(parts.controller->enabled());
    EXPECT_FALSE(parts.agent->enabled());
    EXPECT_FALSE(parts.controller->detectCollisions);
    EXPECT_EQ(parts.view->TweenId(), parts.view->InstanceId());
    // The animator needs a frame before its current state can be read.
    Frames(1);
    EXPECT_TRUE(parts.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CharacterTest, MoveToRunsOnTheAgentAndStopsOnArrivalAfterTheHandlers) {
    std::vector<State> statesInHandler;
    // Recording the state inside the callback shows the order: it still reads Run, so the stop
    // comes after the handlers.
    character.MoveTo({15, 0, 12}, [&] { statesInHandler.push_back(character.CurrentState()); });
    EXPECT_EQ(character.CurrentMovementType(), MovementType::NavMeshAgent);
    EXPECT_TRUE(parts.agent->enabled());
    EXPECT_FALSE(parts.controller->enabled());
    EXPECT_EQ(character.CurrentState(), State::Run);
    Frames(2);
    EXPECT_TRUE(parts.animator->GetCurrentAnimatorStateInfo().IsName("Run"));
    EXPECT_GT(character.CurrentSpeed(), 0.0f);

    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_EQ(statesInHandler, std::vector<State>{State::Run});
    EXPECT_TRUE(Position().Equals({15, 0, 12})) << Position().x << " " << Position().z;
    EXPECT_TRUE(parts.agent->isStopped);
    // Two more seconds of frames, enough to show a repeated arrival or a restarted animation.
    Frames(120);
    EXPECT_EQ(statesInHandler.size(), 1u);
    EXPECT_TRUE(parts.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(CharacterTest, MoveToFromAnArrivalHandlerIsCancelledByTheStopThatFollows) {
    // The inner MoveTo does start, but the stop that follows the handlers ends it, so the
    // character stays near its first target.
    character.MoveTo({10, 0, 5}, [&] { character.MoveTo({30, 0, 30}); });
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_TRUE(parts.agent->isStopped);
    const Vector3 at = Position();
    Frames(60);
    EXPECT_EQ(character.CurrentState(), State::Idle);
    EXPECT_TRUE(Position().Equals(at));
}

TEST_F(CharacterTest, TwoMoveToCallbacksBothRunOnceAtTheNextArrival) {
    int first = 0, second = 0;
    character.MoveTo({20, 0, 5}, [&] { ++first; });
    Frames(5);
    // A new MoveTo replaces the destination but keeps the earlier callback, so both wait for the
    // arrival at (8, 0, 9).
    character.MoveTo({8, 0, 9}, [&] { ++second; });
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Position().Equals({8, 0, 9}));

    // This move brings no callback of its own. Counts that stay at 1 show that the earlier ones
    // were removed when they ran.
    character.MoveTo({12, 0, 12});
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(parts.navigation->OnTargetReached.HasSubscribers());
}

TEST_F(CharacterTest, AnOffMeshTargetIsClampedToTheNearestMeshPoint) {
    // The walkable square ends at x = 40, so this point lies 20 units outside it. The end point
    // keeps z and has x pulled back to the edge, with some room for a mesh that ends short of 40.
    character.MoveTo({60, 0, 20});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    const Vector3 end = parts.agent->destination();
    EXPECT_NEAR(end.z, 20.0f, 0.05f);
    EXPECT_GT(end.x, 38.5f);
    EXPECT_LE(end.x, 40.0f);
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_TRUE(Position().Equals(end));
}

TEST_F(CharacterTest, ATargetBeyondTheSampleRangeKeepsTheOldDestinationButStillRuns) {
    character.MoveTo({20, 0, 20});
    const Vector3 destination = parts.agent->destination();
    // No mesh point is found near enough, so a warning is logged and the agent keeps (20, 0, 20).
    // The state is Run all the same, and the character arrives at the old destination.
    character.MoveTo({3000, 0, 20});
    EXPECT_TRUE(log.Contains(
        "Mower CharacterNavMeshAgentMovement: Could not find a valid point on NavMesh near target position.",
        engine::LogLevel::Warning));
    EXPECT_TRUE(parts.agent->destination().Equals(destination));
    EXPECT_EQ(character.CurrentState(), State::Run);
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_TRUE(Position().Equals(destination));
}

TEST_F(CharacterTest, SteeringMovesAtItsSpeedAndTurnsPartway) {
    const Quaternion before = character.transform().rotation();
    character.Move({1, 0, 0});
    // A speed of 2 over one frame of 1/60 s gives about 0.033 units. The move happens inside the
    // call, using the frame time left by the fixture's first frame.
    EXPECT_NEAR(Position().x, 5.0f + 2.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Position().z, 5.0f, 1e-4f);
    // One call turns the character a fifth of the way towards the direction, so facing it fully
    // takes repeated calls.
    const Quaternion expected = Quaternion::Lerp(before, Quaternion::LookRotation({1, 0, 0}), 0.2f);
    EXPECT_NEAR(Quaternion::Angle(character.transform().rotation(), expected), 0.0f, 0.01f);
    EXPECT_EQ(character.CurrentState(), State::Run);
}

TEST_F(CharacterTest, AZeroDirectionMovesNothingAndKeepsTheFacingButRuns) {
    // A facing other than the default makes a reset to the identity rotation visible.
    character.transform().SetRotation(Quaternion::Euler(0, 70, 0));
    const Quaternion facing = character.transform().rotation();
    character.Move(Vector3::Zero());
    EXPECT_TRUE(Position().Equals({5, 0, 5}));
    EXPECT_EQ(Quaternion::Angle(character.transform().rotation(), facing), 0.0f);
    EXPECT_EQ(character.CurrentState(), State::Run);
    // No frame has run since the call, so the trigger is still waiting in the animator.
    EXPECT_TRUE(parts.animator->GetTrigger("Run"));
}

TEST_F(CharacterTest, SteeringAfterMoveToAbandonsTheDestinationWithoutArrival) {
    int arrivals = 0;
    character.MoveTo({20, 0, 20}, [&] { ++arrivals; });
    Frames(10);
    // A single steering step switches back-ends and drops the destination; the callback is not
    // run, because this does not count as arriving.
    character.Move({0, 0, 1});
    EXPECT_EQ(character.CurrentMovementType(), MovementType::CharacterController);
    EXPECT_FALSE(parts.agent->enabled());
    EXPECT_TRUE(parts.controller->enabled());
    const Vector3 at = Position();
    Frames(300);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(Position().Equals(at));
    // Steering has no end of its own: the state stays Run until something stops the character,
    // even though it stands still.
    EXPECT_EQ(character.CurrentState(), State::Run);
}

TEST_F(CharacterTest, TeleportLeavesTheAgentAndTheNextMoveToStartsFromThere) {
    character.MoveTo({20, 0, 20});
    Frames(10);
    character.Teleport({30, 0, 8});
    EXPECT_EQ(character.CurrentMovementType(), MovementType::CharacterController);
    EXPECT_TRUE(parts.controller->enabled());
    EXPECT_TRUE(Position().Equals({30, 0, 8}));

    character.MoveTo({30, 0, 10});
    // Switching back to the agent must not pull the character to where the agent was before the
    // teleport.
    EXPECT_TRUE(Position().Equals({30, 0, 8}));
    // From z = 8 to z = 10 leaves 2 units, which shows the path starts at the new place.
    EXPECT_NEAR(parts.agent->remainingDistance(), 2.0f, 1e-3f);
    ASSERT_GT(RunUntil([&] { return Arrived(); }), 0);
    EXPECT_TRUE(Position().Equals({30, 0, 10}));
}

TEST_F(CharacterTest, SpeedAndRadiusFollowTheActiveBackEnd) {
    parts.controller->radius = 0.4f;
    parts.agent->radius = 0.6f;
    // The result is the larger of the two radii, whichever back-end is active: 0.6 against 0.4
    // here, then 0.9 against 0.6 below, both while steering.
    EXPECT_EQ(character.Radius(), 0.6f);
    parts.controller->radius = 0.9f;
    EXPECT_EQ(character.Radius(), 0.9f);

    // Setting the speed writes to both back-ends, while reading it asks the active one. The
    // agent's value is changed separately below so that the two can be told apart.
    character.SetSpeed(1.5f);
    EXPECT_EQ(parts.steering->speed, 1.5f);
    EXPECT_EQ(parts.agent->speed, 1.5f);
    parts.agent->speed = 4.0f;
    EXPECT_EQ(character.Speed(), 1.5f);
    // MoveTo makes the agent active, so the speed read next is its 4.0 and no longer the 1.5 of
    // steering.
    character.MoveTo({20, 0, 5});
    EXPECT_EQ(character.Speed(), 4.0f);
}

TEST_F(CharacterTest, TheViewShowsTheRunSpeedOnlyWhileRunning) {
    character.SetSpeed(1.5f);
    character.MoveTo({30, 0, 5});
    Frames(5);
    // A speed of 1.5 appears in the animator as 0.5.
    EXPECT_NEAR(parts.animator->GetFloat("Speed"), 0.5f, 1e-4f);
    character.Stop();
    Frames(5);
    // After the stop the parameter keeps its last running value, although the character's own
    // speed is zero.
    EXPECT_NEAR(parts.animator->GetFloat("Speed"), 0.5f, 1e-4f);
    EXPECT_EQ(character.CurrentSpeed(), 0.0f);
}

TEST_F(CharacterTest, TryStopLeavesAnIdleCharacterAlone) {
    // Clears any trigger left from the start, so a set trigger below can only come from TryStop.
    parts.animator->ResetTrigger("Idle");
    character.TryStop();
    EXPECT_FALSE(parts.animator->GetTrigger("Idle"));
    character.Move({1, 0, 0});
    character.TryStop();
    EXPECT_EQ(character.CurrentState(), State::Idle);
    EXPECT_TRUE(parts.animator->GetTrigger("Idle"));
}

TEST_F(CharacterTest, FollowingAMovingTargetWalksUpToItAndStops) {
    Vector3 target{25, 0, 5};
    character.StartCoroutine(character.MoveCloseAndStop([&] { return target; }, 1.0f));
    ASSERT_GT(RunUntil([&] { return Vector3::Distance(Position(), target) < 1.0f; }), 0);
    // The loop above ends as soon as the distance drops below 1. These frames give the coroutine
    // time to notice and stop.
    Frames(30);
    EXPECT_EQ(character.CurrentState(), State::Idle);
    EXPECT_EQ(character.CurrentMovementType(), MovementType::CharacterController);
    EXPECT_LT(Vector3::Distance(Position(), target), 1.0f);
}

TEST_F(CharacterTest, StopCurrentRoutineEndsTheHeldRoutineOnce) {
    int steps = 0;
    // The counter is passed as a parameter because a coroutine copies its parameters into its own
    // frame, whereas captures would stay in the lambda object.
    auto counting = [](int* steps) -> engine::Routine {
        while (true) {
            ++*steps;
            co_await engine::NextFrame{};
        }
    };
    character.RunRoutine(counting(&steps));
    Frames(3);
    // One step runs when the routine is started and one in each of the three frames.
    EXPECT_EQ(steps, 4);
    character.StopCurrentRoutine();
    EXPECT_FALSE(character.HoldsRoutine());
    Frames(3);
    EXPECT_EQ(steps, 4);
    // Stopping again with nothing held must do no harm.
    character.StopCurrentRoutine();
    EXPECT_FALSE(character.HoldsRoutine());
}


TEST_F(CharacterTest, AClonedCharacterIsWiredToItsOwnParts) {
    RegisterGameTypes();
    // TestWorker belongs to the tests, so it is registered here with its base and a factory for
    // the clone to be made from.
    engine::TypeRegistry::Instance().Register<testing::TestWorker>("TestCharacterWorker").Base<Worker>().Factory();
    character.Id = CharacterId::CartLawnMower;
    character.WorkerId = 3;
    auto* clone = engine::Instantiate(character);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Id, CharacterId::CartLawnMower);
    EXPECT_EQ(clone->WorkerId, 3);
    engine::SceneObject& object = clone->sceneObject();
    // Each reference has to lead to the clone's own components. One that still pointed at the
    // source would make the clone drive the other character.
    ASSERT_NE(clone->CharacterControllerMovement(), nullptr);
    EXPECT_EQ(&clone->CharacterControllerMovement()->sceneObject(), &object);
    EXPECT_EQ(clone->CharacterControllerMovement()->character.Get(), clone);
    EXPECT_EQ(clone->NavMeshAgentMovement()->navMeshAgent.Get(), object.GetComponent<engine::NavMeshAgent>());
    ASSERT_NE(clone->View(), nullptr);
    EXPECT_EQ(clone->View()->character.Get(), clone);
    EXPECT_EQ(clone->View()->Model()->sceneObject().parent(), &object);
    EXPECT_EQ(clone->CurrentMovementType(), MovementType::CharacterController);

    // Moving the clone shows that the wiring works in use and not just by comparing pointers.
    clone->MoveTo({12, 0, 5});
    ASSERT_GT(RunUntil([&] { return clone->CurrentState() == State::Idle; }), 0);
    EXPECT_TRUE(clone->transform().position().Equals({12, 0, 5}));
}

}  // namespace
}  // namespace lawn

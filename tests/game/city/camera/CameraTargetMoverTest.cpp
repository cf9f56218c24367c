/*
 * Checks the body that the camera follows: dragging pushes it by force, and scripted moves carry
 * it to a point. Each test sets the stubbed slider axis and pointer frame, or starts a move, then
 * steps the engine and reads the body's velocity or position. While a move runs, drag is switched
 * off and the body is kinematic; when it ends or is stopped, both go back to what they were
 * before. Steps last 0.1 s, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/IInputSlider.h"
#include "tests/game/city/camera/CameraRigTestSupport.h"
#include "tests/game/city/input/InputControllerStub.h"

namespace lawn {
namespace {

class SliderStub : public IInputSlider {
public:
    // Returns whatever the test last stored, so the same drag repeats in each frame until axis is
    // changed.
    engine::Vector3 Axis() const override { return axis; }
    engine::Vector3 axis;
};

// The Player camera 60 up, and a gravity-free body of mass 1 without damping at (3, 2, 5).
class CameraTargetMoverTest : public test::CameraRigFixture {
protected:
    CameraTargetMoverTest() {
        player = AddCamera(VirtualCameraId::Player);
        // The y offset is the zoom height that scales the drag force; the first test doubles it to
        // show this.
        player->Follow()->FollowOffset = {0.0f, 60.0f, -20.0f};
        engine::SceneObject* object = scene.CreateRoot("Camera Target", false);
        object->transform().SetPosition({3, 2, 5});
        body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        mover = object->AddComponent<CameraTargetMover>();
        // The object is still inactive here, so the mover has its slider, manager and input before
        // it wakes.
        test::ConstructWith(*mover, {&slider, &manager, &input});
        object->SetActive(true);
    }

    engine::Vector3 Position() const { return mover->transform().position(); }

    // Steps until the move ends, at most `limit` frames; the frames it took.
    int StepUntilStopped(int limit = 20) {
        // A result equal to the limit can also mean the move is still running, so callers check
        // the end state as well.
        int frames = 0;
        while (mover->IsMoving() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    VirtualCamera* player = nullptr;
    SliderStub slider;
    test::InputControllerStub input;
    engine::Rigidbody* body = nullptr;
    CameraTargetMover* mover = nullptr;
};

// One frame of dt = 0.1: v = F / m * dt, so the velocity shows the force.
TEST_F(CameraTargetMoverTest, TheDragForceScalesWithTheZoomHeightAndOpposesTheFinger) {
    // At height 60 a full axis gives a force of -0.6, and with mass 1 over 0.1 s a velocity of
    // -0.06.
    slider.axis = {1, 0, 0};
    input.frame.pointerHeld = input.frame.pointerHeldOnScene = true;
    Step();
    EXPECT_NEAR(body->velocity().x, -0.6f * kStep, 1e-6);
    EXPECT_EQ(body->velocity().y, 0.0f);
    EXPECT_EQ(body->velocity().z, 0.0f);

    // The body has no damping, so the first push would otherwise carry over into the second
    // measurement.
    body->SetVelocity({});
    // Half the axis at twice the height gives the same 0.6, and the slider's y drives the world's
    // z.
    slider.axis = {0, 0.5f, 0};
    player->Follow()->FollowOffset.y = 120.0f;
    Step();
    EXPECT_NEAR(body->velocity().z, -0.6f * kStep, 1e-6);
    EXPECT_EQ(body->velocity().x, 0.0f);
}

TEST_F(CameraTargetMoverTest, NoPushInAFrameThePointerIsDownHeldOrUpOnTheUI) {
    slider.axis = {1, 1, 0};
    struct Case {
        std::string name;
        bool down, held, up;
    };
    for (const Case& c : std::vector<Case>{{"down", true, false, false}, {"held", false, true, false}, {"up", false, false, true}}) {
        // Clearing the frame leaves exactly one pointer phase set in each case.
        input.frame = {};
        input.frame.pointerDown = input.frame.pointerDownOnUI = c.down;
        input.frame.pointerHeld = input.frame.pointerHeldOnUI = c.held;
        input.frame.pointerUp = input.frame.pointerUpOnUI = c.up;
        Step();
        EXPECT_EQ(body->velocity(), engine::Vector3::Zero()) << c.name;
    }
    input.frame = {};
    // The velocity is still zero after the loop, so any motion now comes from this frame alone.
    input.frame.pointerUp = input.frame.pointerUpOnScene = true;
    Step();
    EXPECT_NE(body->velocity(), engine::Vector3::Zero()) << "an up on the scene still pushes";
}

TEST_F(CameraTargetMoverTest, NoPushWhileInactive) {
    slider.axis = {1, 0, 0};
    mover->IsActive = false;
    Step();
    EXPECT_EQ(body->velocity(), engine::Vector3::Zero());
}

TEST_F(CameraTargetMoverTest, ATimedMoveKeepsItsHeightAndLandsExactlyOnTheTarget) {
    // Gives the body some drift, so the zero velocity checked below is the work of the move.
    body->SetVelocity({1, 0, 0});
    Step();
    engine::Vector3 start = Position();
    // The target's height of 40 is ignored: the body keeps the height it started from.
    mover->MoveToWithTime({10.3f, 40.0f, -7.1f}, 0.5f);
    EXPECT_FALSE(mover->IsActive);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->velocity(), engine::Vector3::Zero());

    Step(2);
    engine::Vector3 halfway = Position();
    EXPECT_GT(halfway.x, start.x);
    EXPECT_LT(halfway.x, 10.3f);
    EXPECT_FLOAT_EQ(halfway.y, start.y);

    // The move lasts 0.5 s, or five steps of 0.1 s. Two have been taken, so four more leaves a
    // margin for rounding.
    EXPECT_LE(StepUntilStopped(), 4);
    EXPECT_TRUE(Position().Equals({10.3f, start.y, -7.1f}));
    EXPECT_TRUE(mover->IsActive);
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(CameraTargetMoverTest, ADurationOfZeroEndsInItsFirstStepWithoutMoving) {
    Step();
    mover->MoveToWithTime({50, 2, 50}, 0.0f);
    // No step lies between the call and this check, so the move has already ended inside the call.
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_TRUE(Position().Equals({3, 2, 5}));
    EXPECT_TRUE(mover->IsActive);
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(CameraTargetMoverTest, AChainedMoveHandsBackDragControlWhenItEnds) {
    mover->MoveToWithTime({20, 0, 0}, 0.4f);
    Step();
    // The second move starts while the first has drag off and the body kinematic. Taking that as
    // the state to restore would leave drag off for good, so the state from before the first move
    // has to survive the chain.
    mover->MoveToWithTime({-20, 0, 0}, 0.4f);
    StepUntilStopped();
    EXPECT_TRUE(Position().Equals({-20, 2, 0}));
    EXPECT_TRUE(mover->IsActive);
    EXPECT_FALSE(body->isKinematic);

    slider.axis = {1, 0, 0};
    input.frame.pointerHeld = input.frame.pointerHeldOnScene = true;
    Step();
    EXPECT_LT(body->velocity().x, 0.0f) << "drag pans again";
}

TEST_F(CameraTargetMoverTest, StopHandsBackWhatWasThereBeforeTheMoves) {
    mover->MoveToWithSpeed({20, 0, 0}, 10.0f);
    Step();
    mover->StopMoveTo();
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_TRUE(mover->IsActive);
    EXPECT_FALSE(body->isKinematic);
    engine::Vector3 stopped = Position();
    // Extra frames show that nothing of the stopped move keeps acting on the body.
    Step(3);
    EXPECT_TRUE(Position().Equals(stopped));

    // The reverse case: drag was off before the chain, so handing back must not switch it on.
    mover->IsActive = false;
    mover->MoveToWithTime({0, 0, 0}, 0.2f);
    mover->MoveToWithTime({1, 0, 0}, 0.2f);
    StepUntilStopped();
    EXPECT_FALSE(mover->IsActive) << "drag stays off when it was off before the chain";
}

TEST_F(CameraTargetMoverTest, ASpeedMoveCoversSpeedTimesFrameTimeEachFrame) {
    // Provides a last frame time of 0.1 s, which the move's immediate first step uses.
    Step();
    // 50 units per second over 0.1 s is 5 units per step, so z goes from 5 to 10 at once, then to
    // 15, and ends at 25. The height of 9 is ignored.
    mover->MoveToWithSpeed({3, 9, 25}, 50.0f);
    EXPECT_NEAR(Position().z, 10.0f, 1e-4) << "the first step runs at once, by the last frame's time";
    Step();
    EXPECT_NEAR(Position().z, 15.0f, 1e-4);
    StepUntilStopped();
    EXPECT_TRUE(Position().Equals({3, 2, 25}));
    EXPECT_TRUE(mover->IsActive);
}

}  // namespace
}  // namespace lawn

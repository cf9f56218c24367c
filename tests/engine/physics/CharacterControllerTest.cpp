/*
 * Runs a character controller inside an engine and checks where it ends up, its velocity and
 * whether it is grounded. A small component calls SimpleMove once per frame, so most tests only
 * set a speed or a position and step frames of 0.1 seconds. Gravity builds up from frame to frame,
 * and the ground is a world height rather than a collider. The last test calls the controller
 * directly, without frames.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsFixture;

// Steers its controller every frame, as a character does.
class Walker : public Component {
public:
    Vector3 speed;
    bool grounded = false;

protected:
    // The controller is looked up on the same object, so both components must be attached before
    // the first frame.
    void Update() override { grounded = GetComponent<CharacterController>()->SimpleMove(speed); }
};

class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterControllerTest() {
        SceneObject* object = Place("walker", {0, 5, 0});
        controller = object->AddComponent<CharacterController>();
        controller->center = {0, 1, 0};  // feet at the object's origin
        walker = object->AddComponent<Walker>();
    }

    float y() const { return controller->transform().position().y; }

    CharacterController* controller = nullptr;
    Walker* walker = nullptr;
    static constexpr double kStep = 0.1;
};

TEST_F(CharacterControllerTest, FallsUnderGravityAndLandsOnTheGround) {
    // The drop in the first frame, 9.81 * 0.1 * 0.1 = 0.0981. The second frame drops twice as
    // much, so the total is then three times this.
    const float g = 9.81f * static_cast<float>(kStep) * static_cast<float>(kStep);
    engine.Frame(kStep);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_NEAR(y(), 5.0f - g, 1e-5f);
    EXPECT_NEAR(controller->velocity().y, -0.981f, 1e-5f);
    engine.Frame(kStep);
    EXPECT_NEAR(y(), 5.0f - 3.0f * g, 1e-5f);  // the fall speeds up each frame

    // After n frames the fall is n(n + 1) / 2 * 0.0981, which passes 5 units in the tenth frame,
    // so 20 more leave plenty of room.
    engine.RunFrames(20, kStep);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(walker->grounded);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(controller->velocity(), Vector3::Zero());
    engine.RunFrames(5, kStep);
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(CharacterControllerTest, WalksOnTheGroundIgnoringTheVerticalSpeed) {
    controller->transform().SetPosition({0, 0, 0});
    walker->speed = {3, 7, 4};
    // Ten frames of 0.1 make one second, so the position equals the horizontal speed. The 7 is
    // dropped, and the speed left is 5 from the sides 3 and 4.
    engine.RunFrames(10, kStep);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_EQ(controller->transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(controller->velocity(), Vector3(3, 0, 4));
    EXPECT_NEAR(controller->velocity().Magnitude(), 5.0f, 1e-5f);

    walker->speed = Vector3::Zero();
    engine.Frame(kStep);
    EXPECT_EQ(controller->velocity(), Vector3::Zero());
    EXPECT_EQ(controller->transform().position(), Vector3(3, 0, 4));
}

TEST_F(CharacterControllerTest, StandsOnTheWorldGroundHeightAndIsLiftedOutOfIt) {
    Physics::SetGroundHeight(2.0f);
    engine.RunFrames(30, kStep);
    EXPECT_FLOAT_EQ(y(), 2.0f);
    // One unit below the ground height; a single frame must bring it back up.
    controller->transform().SetPosition({0, 1, 0});
    engine.Frame(kStep);
    EXPECT_FLOAT_EQ(y(), 2.0f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, PausedFrameKeepsItInPlace) {
    controller->transform().SetPosition({0, 0, 0});
    walker->speed = {1, 0, 0};
    engine.Frame(kStep);
    // With no time passing the velocity must read zero, while the grounded state stays as it was.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(3, kStep);
    EXPECT_EQ(controller->transform().position(), Vector3(0.1f, 0, 0));
    EXPECT_EQ(controller->velocity(), Vector3::Zero());
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, DisabledControllerRefusesToMove) {
    walker->SetEnabled(false);
    controller->SetEnabled(false);
    EXPECT_FALSE(controller->SimpleMove({1, 0, 0}));
    EXPECT_EQ(controller->Move({0, -10, 0}), CollisionFlags::None);
    EXPECT_EQ(controller->transform().position(), Vector3(0, 5, 0));
    EXPECT_TRUE(log.Contains("CharacterController.SimpleMove called on an inactive controller of 'walker'",
                             LogLevel::Warning));
    // Teleporting the way characters do: off, move, on.
    controller->transform().SetPosition({2, 0, 2});
    controller->SetEnabled(true);
    // Move takes a distance, not a speed, so x goes from 2 to 3 at once. The feet are at ground
    // height, so even a sideways move reports contact below.
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::Below);
    EXPECT_EQ(controller->transform().position(), Vector3(3, 0, 2));
}

}  // namespace
}  // namespace engine

/*
 * Checks how a rigid body moves over whole engine frames: integration, drag, force modes, gravity,
 * kinematic bodies, direct moves, spin and refused input. A test makes a weightless body through
 * the fixture, runs one or more frames and compares velocity and position with values worked out
 * by hand. Forces that must count in a frame are added before it or from a Pusher's Update, since
 * the physics step comes after Update and before LateUpdate. In these tests one frame makes one
 * step as long as the frame's scaled time, so Frame(0.25) integrates over 0.25 s.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsFixture;

// Runs a function in its object's Update, where the game pushes its bodies.
class Pusher : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws std::bad_function_call, so an unset hook is
        // skipped. Tests also rely on this to stop pushing, by assigning nullptr.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

class RigidbodyTest : public PhysicsFixture {
protected:
    // Gravity is switched off here so that a test sees only the motion it causes itself; tests
    // about gravity turn it on again.
    Rigidbody* Body(const std::string& name, Vector3 position = {}) {
        auto* body = Add<Rigidbody>(name, position);
        body->useGravity = false;
        return body;
    }
    // The pusher sits on the body's own object and adds the force anew in each Update, because a
    // force lasts for one step only. The lambda holds a plain pointer, so the body must live as
    // long as the pusher runs.
    Pusher* PushEachFrame(Rigidbody* body, Vector3 force, ForceMode mode = ForceMode::Force) {
        auto* pusher = body->sceneObject().AddComponent<Pusher>();
        pusher->onUpdate = [body, force, mode] { body->AddForce(force, mode); };
        return pusher;
    }
};

// Force 4 on mass 2 accelerates by 2, so one step of 0.1 s gives v = 0.2. The new velocity moves
// the body at once, hence x = 0.2 * 0.1 = 0.02; explicit Euler would leave it at 0 after the first
// step.
TEST_F(RigidbodyTest, ConstantForceIntegratesSemiImplicitlyInTheFrameItIsAdded) {
    auto* body = Body("body");
    body->SetMass(2.0f);
    PushEachFrame(body, {4, 0, 0});
    engine.Frame(0.1);
    EXPECT_NEAR(body->velocity().x, 0.2f, 1e-6f);
    EXPECT_NEAR(body->position().x, 0.02f, 1e-6f);  // moved by the new velocity already
    // Nine more frames make n = 10: v = 0.2 * 10 = 2 and x = 0.02 * 10 * 11 / 2 = 1.1.
    engine.RunFrames(9, 0.1);
    // v = 0.2 n, x = 0.02 n (n + 1) / 2 after n steps.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->position().x, 1.1f, 1e-5f);
}

// Builds a fresh engine inside each run, so nothing can carry over from the first to the second;
// that is why it does not use the fixture and its shared engine.
TEST(RigidbodyReplayTest, SameInputsGiveBitIdenticalRuns) {
    auto run = [] {
        Engine engine;
        Scene& scene = engine.sceneManager().LoadScene("replay");
        auto* body = scene.CreateRoot("body")->AddComponent<Rigidbody>();
        body->SetMass(3.0f);
        body->SetDrag(0.7f);
        auto* pusher = body->sceneObject().AddComponent<Pusher>();
        int frame = 0;
        // The frame counter is captured by reference and starts at 0 in both runs. The sine makes
        // the force differ from frame to frame, and the impulse joins in frames 0, 7, 14 and so
        // on, so two modes are mixed within one step.
        pusher->onUpdate = [body, &frame] {
            body->AddForce({std::sin(static_cast<float>(frame)), 0.5f, -1.0f});
            if (frame++ % 7 == 0) body->AddForce({0, 2, 0}, ForceMode::Impulse);
        };
        std::vector<float> trace;
        for (int i = 0; i < 200; ++i) {
            engine.Frame(1.0 / 60.0);
            Vector3 p = body->position();
            trace.insert(trace.end(), {p.x, p.y, p.z});
        }
        return trace;
    };
    // Compares 200 positions, 600 floats, with plain equality. A tolerance here would hide small
    // differences that grow over a long replay.
    EXPECT_EQ(run(), run());
}

// With drag 1 and a step of 0.25 s the factor is 1 / (1 + 1 * 0.25) = 0.8, so 10 becomes 8, and
// the damped velocity moves the body by 8 * 0.25 = 2. Drag therefore acts before the move.
TEST_F(RigidbodyTest, DragDampsByOneOverOnePlusDragTimesStep) {
    auto* body = Body("glider");
    body->SetDrag(1.0f);
    body->SetVelocity({10, 0, 0});
    engine.Frame(0.25);
    EXPECT_NEAR(body->velocity().x, 8.0f, 1e-5f);
    EXPECT_NEAR(body->position().x, 2.0f, 1e-5f);
    engine.RunFrames(3, 0.25);
    EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.25f, 4.0f), 1e-4f);
    // The glide comes to rest at v0 / drag when damping runs out (geometric sum, 10 / 1 = 10 here).
    engine.RunFrames(400, 0.25);
    EXPECT_NEAR(body->position().x, 10.0f, 1e-3f);
}

// Gravity, drag, velocity and a push are all present, so each of them would show if a step of zero
// length still had an effect. The velocity must survive unchanged, or the game would resume
// differently after a pause.
TEST_F(RigidbodyTest, APausedGameMovesNothing) {
    auto* body = Body("paused");
    body->useGravity = true;
    body->SetDrag(2.0f);
    body->SetVelocity({1, 0, 0});
    PushEachFrame(body, {5, 0, 0});
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(10, 0.1);
    EXPECT_EQ(body->position(), Vector3::Zero());
    EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
}

struct ModeCase {
    const char* name;
    ForceMode mode;
    float velocity;  // after one step of 0.25 s with (2, 0, 0) on a body of mass 2
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, OneCallChangesTheVelocityOnce) {
    auto* body = Body("body");
    body->SetMass(2.0f);
    // Added outside any Update, before the frame runs; the force waits for the next step and is
    // used up there.
    body->AddForce({2, 0, 0}, GetParam().mode);
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(body->velocity().x, GetParam().velocity);
    // The velocity changed in this step already moves the body, in the instantaneous modes as
    // well: an impulse gives 1.0 * 0.25 = 0.25.
    EXPECT_FLOAT_EQ(body->position().x, GetParam().velocity * 0.25f);
    engine.Frame(0.25);  // forces do not carry over to the next step
    EXPECT_FLOAT_EQ(body->velocity().x, GetParam().velocity);
}

// The expected velocities follow from which of mass and time a mode takes into account: Force 2 *
// 0.25 / 2 = 0.25, Acceleration 2 * 0.25 = 0.5, Impulse 2 / 2 = 1, VelocityChange 2 as given.
const ModeCase kModes[] = {
    {"Force", ForceMode::Force, 0.25f},
    {"Acceleration", ForceMode::Acceleration, 0.5f},
    {"Impulse", ForceMode::Impulse, 1.0f},
    {"VelocityChange", ForceMode::VelocityChange, 2.0f},
};

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// LateUpdate runs after the frame's step, so the first frame ends with zero velocity and the
// second one applies the change.
TEST_F(RigidbodyTest, ForcesAddedAfterUpdateWaitForTheNextStep) {
    auto* body = Body("late");
    auto* pusher = body->sceneObject().AddComponent<Pusher>();
    pusher->onLateUpdate = [body, pusher] {
        body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
        pusher->onLateUpdate = nullptr;
    };
    engine.Frame(0.25);
    EXPECT_EQ(body->velocity(), Vector3::Zero());
    engine.Frame(0.25);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 1));
}

TEST_F(RigidbodyTest, GravityPullsWhenUsed) {
    auto* falling = Body("falling", {0, 10, 0});
    falling->useGravity = true;
    auto* floating = Body("floating", {0, 10, 0});
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(falling->velocity().y, -9.81f * 0.25f);
    EXPECT_EQ(floating->position(), Vector3(0, 10, 0));
    // Gravity is read anew at each step: the first adds -9.81 * 0.25 = -2.4525, the second only -1
    // * 0.25, which makes -2.7025. The velocity gained earlier is kept.
    Physics::SetGravity({0, -1, 0});
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(falling->velocity().y, -9.81f * 0.25f - 0.25f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGoesWhereItIsPut) {
    auto* body = Body("kinematic");
    body->useGravity = true;
    body->isKinematic = true;
    // A kinematic body stores its velocity without moving by it; the value comes into use when the
    // body turns dynamic below.
    body->SetVelocity({3, 0, 0});
    body->AddForce({0, 0, 100}, ForceMode::Impulse);  // dropped, not kept for later
    PushEachFrame(body, {0, 50, 0});
    engine.RunFrames(5, 0.1);
    EXPECT_EQ(body->position(), Vector3::Zero());

    body->MovePosition({4, 5, 6});
    EXPECT_EQ(body->position(), Vector3::Zero());  // at the next step
    engine.Frame(0.1);
    EXPECT_EQ(body->position(), Vector3(4, 5, 6));

    // The pusher has to stop before the body turns dynamic. Its force of 50 would otherwise add to
    // the y velocity in the next step and spoil the comparison.
    body->sceneObject().GetComponent<Pusher>()->onUpdate = nullptr;
    body->isKinematic = false;
    body->useGravity = false;
    engine.Frame(0.1);
    // A z velocity here would mean that the impulse of 100 had been kept. The x position is 4 + 3
    // * 0.1 = 4.3, so the body goes on from where it was put.
    EXPECT_EQ(body->velocity(), Vector3(3, 0, 0));
    EXPECT_EQ(body->position(), Vector3(4.3f, 5, 6));
}

// In the first frame the move takes the place of the integration: x stays 0 instead of reaching
// 0.25. The velocity is left alone and carries the body on by 1 * 0.25 in the second.
TEST_F(RigidbodyTest, MovePositionReplacesOneStepOfADynamicBody) {
    auto* body = Body("dynamic");
    body->SetVelocity({1, 0, 0});
    body->MovePosition({0, 0, 7});
    engine.Frame(0.25);
    EXPECT_EQ(body->position(), Vector3(0, 0, 7));
    engine.Frame(0.25);
    EXPECT_EQ(body->position(), Vector3(0.25f, 0, 7));
}

TEST_F(RigidbodyTest, SpinTurnsTheObjectAndAngularDragSlowsIt) {
    auto* body = Body("spinner");
    // Set explicitly so that the turn does not depend on the default angular drag. Two steps of
    // 0.25 s at pi radians per second then make 90 degrees.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity({0, Mathf::PI, 0});
    engine.Frame(0.25);
    engine.Frame(0.25);
    EXPECT_EQ(body->transform().forward(), Vector3(1, 0, 0));  // half a turn per second, clockwise from above
    body->SetAngularDrag(1.0f);
    engine.Frame(0.25);
    EXPECT_NEAR(body->angularVelocity().y, Mathf::PI / 1.25f, 1e-5f);
}

// The velocity is kept while the object is inactive, but the time is not made up for: after three
// idle frames the body moves by one step, 1 * 0.25.
TEST_F(RigidbodyTest, BodiesOnInactiveObjectsStandStill) {
    auto* body = Body("asleep");
    body->SetVelocity({1, 0, 0});
    body->sceneObject().SetActive(false);
    engine.RunFrames(3, 0.1);
    EXPECT_EQ(body->position(), Vector3::Zero());
    body->sceneObject().SetActive(true);
    engine.Frame(0.25);
    EXPECT_EQ(body->position(), Vector3(0.25f, 0, 0));
}

TEST_F(RigidbodyTest, InvalidValuesAreRefused) {
    auto* body = Body("body");
    EXPECT_THROW(body->SetMass(0.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(body->SetMass(std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_THROW(body->SetMass(Mathf::Infinity), ArgumentOutOfRangeError);
    EXPECT_THROW(body->SetDrag(-0.1f), ArgumentOutOfRangeError);
    EXPECT_THROW(body->SetAngularDrag(std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_THROW(body->SetVelocity({std::nanf(""), 0, 0}), ArgumentOutOfRangeError);
    EXPECT_THROW(body->AddForce({0, Mathf::Infinity, 0}), ArgumentOutOfRangeError);
    EXPECT_THROW(body->MovePosition({0, 0, Mathf::NegativeInfinity}), ArgumentOutOfRangeError);
    // Four modes are in use above, yet 3 must be the value of none of them, so the numbering has a
    // gap.
    EXPECT_THROW(body->AddForce({1, 0, 0}, static_cast<ForceMode>(3)), ArgumentOutOfRangeError);
    // A refused call must leave the body as it was. The mass is read back, and the frame below
    // would move the body if a refused velocity, force or target had been stored.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    engine.Frame(0.1);
    EXPECT_EQ(body->position(), Vector3::Zero());
}

}  // namespace
}  // namespace engine

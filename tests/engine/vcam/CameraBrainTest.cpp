/*
 * Checks which virtual camera the brain makes live and how the real camera gets there, by a cut or
 * by a blend. Tests change priorities or enabled state, run frames with Step, then compare the
 * real camera's position, rotation and lens with the expected mix. A frame lasts 0.1 s, and the
 * frame of a switch still has weight 0, so the default 2 s blend ends 20 frames after it.
 * Activation events are collected in a list that SetUpPair empties, so the counts start at the
 * switch.
 */
#include "engine/vcam/CameraBrain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/engine/vcam/VcamTestSupport.h"

namespace engine {
namespace {

using testing::VcamFixture;

class CameraBrainTest : public VcamFixture {
protected:
    CameraBrainTest() {
        // Each entry is the incoming camera, then the outgoing one. Either can be null: there is
        // no outgoing camera at the very first activation, and no incoming one when the last
        // camera goes away.
        brain->OnCameraActivated.Add([this](VirtualCamera* incoming, VirtualCamera* outgoing) {
            activations.emplace_back(incoming, outgoing);
        });
    }

    // Two cameras 10, 20, 30 apart that differ in rotation and lens; A is live after one frame.
    void SetUpPair() {
        a = AddCamera("A", 8, {0, 0, 0});
        b = AddCamera("B", 4, {10, 20, 30}, Quaternion::Euler(0, 90, 0));
        // Field of view, near plane, far plane and orthographic size, in that order.
        b->Lens = {40, 1, 500, 9};
        Step();
        brain->ClearActiveBlend();  // a pair set up again starts from A, whatever was shown before
        // The step above has already recorded A's own activation.
        activations.clear();
    }
    // Trades the two priorities. The tests run a frame afterwards to let the brain act on it.
    void SwitchToB() {
        a->SetPriority(4);
        b->SetPriority(8);
    }

    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

struct PriorityCase {
    const char* name;
    std::vector<int> priorities;  // cameras enabled in this order
    int inactiveObject;           // index, or -1
    int disabledComponent;        // index, or -1
    // Index of the camera that should win. With {8, 4, 6} and camera 0 disabled, 4 and 6 remain,
    // so it is 2.
    int expected;
};

TEST_F(CameraBrainTest, TheLiveCameraHasTheHighestPriorityAmongActiveEnabledOnes) {
    const PriorityCase cases[] = {
        {"higher first", {8, 4}, -1, -1, 0},
        {"higher last", {4, 8}, -1, -1, 1},
        {"tie: enabled last wins", {5, 5}, -1, -1, 1},
        {"negative priorities", {-3, -7}, -1, -1, 0},
        {"inactive object ignored", {4, 8}, 1, -1, 0},
        {"disabled component ignored", {8, 4, 6}, -1, 0, 2},
    };
    for (const PriorityCase& c : cases) {
        std::vector<VirtualCamera*> cameras;
        for (int priority : c.priorities) cameras.push_back(AddCamera(c.name, priority));
        // Done before the first frame of the case, so the camera to be ignored never gets to be
        // live.
        if (c.inactiveObject >= 0) cameras[c.inactiveObject]->sceneObject().SetActive(false);
        if (c.disabledComponent >= 0) cameras[c.disabledComponent]->SetEnabled(false);
        Step();
        EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[c.expected]) << c.name;
        EXPECT_EQ(VirtualCamera::HighestPriority(), cameras[c.expected]) << c.name;
        // HighestPriority is static and looks at whatever cameras exist. Left alive, the 8 of the
        // first case would beat both fives of the tie.
        for (VirtualCamera* camera : cameras) DestroyImmediate(&camera->sceneObject());
    }
}

// Among equal priorities the camera enabled last wins, so switching First off and on puts it ahead
// of Second.
TEST_F(CameraBrainTest, ReEnablingAnEqualCameraMakesItLive) {
    VirtualCamera* first = AddCamera("First", 5);
    VirtualCamera* second = AddCamera("Second", 5);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    first->SetEnabled(false);
    first->SetEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    // Raising and lowering a priority again is not an enabling.
    second->SetPriority(6);
    second->SetPriority(5);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
}

TEST_F(CameraBrainTest, TheFirstCameraIsCutTo) {
    VirtualCamera* only = AddCamera("Only", 1, {7, 8, 9});
    Step();
    // The default blend takes 2 s, yet nothing has been shown that it could start from, so the
    // first camera is cut to.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({7, 8, 9}));
    ASSERT_EQ(activations.size(), 1u);
    // The cast gives this pair the same type as the recorded ones; a bare nullptr would make its
    // second member a std::nullptr_t.
    EXPECT_EQ(activations[0], std::make_pair(only, static_cast<VirtualCamera*>(nullptr)));
}

TEST_F(CameraBrainTest, BlendEasesInAndOutAndLandsExactlyOnTheNewCamera) {
    SetUpPair();
    SwitchToB();
    Step();  // the frame of the change still shows A
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({0, 0, 0}));
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0], std::make_pair(b, a));

    // Smooth step of the blend's 2 s: a quarter of the time gives 0.15625, three quarters 0.84375.
    Step(5);
    // Five frames are 0.5 s, so t = 0.25 and 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, which is
    // multiplied by B's x of 10. The same weight takes the field of view from 60 to 56.875 and
    // turns the camera by about 14.06 of the 90 degrees.
    EXPECT_NEAR(Shown().x, 1.5625f, 1e-4f);
    EXPECT_NEAR(Shown().y, 3.125f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f - 20.0f * 0.15625f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(camera->transform().rotation(), Quaternion::Identity()), 90.0f * 0.15625f, 0.05f);
    Step(10);
    EXPECT_NEAR(Shown().z, 30.0f * 0.84375f, 1e-3f);
    EXPECT_TRUE(brain->IsBlending());

    // The twentieth frame after the switch completes the 2 s. From here the pose must be B's own,
    // not a mix that is merely close to it.
    Step(5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({10, 20, 30}));
    EXPECT_EQ(camera->transform().rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.0f);
    // The event belongs to the start of the blend; finishing it raises no second one.
    EXPECT_EQ(activations.size(), 1u);
}

TEST_F(CameraBrainTest, BlendWeightFollowsStyleAndTime) {
    struct Case {
        BlendStyle style;
        float time;
        double elapsed;
        float weight;
    };
    // The weight stays at 1 once the time is over, as with 9 s of a 2 s blend. A Cut ignores its
    // time, and a time of zero, below zero or NaN acts as a cut too, so no division by it can leak
    // into the pose.
    const Case cases[] = {
        {BlendStyle::EaseInOut, 2, 0.0, 0.0f},    {BlendStyle::EaseInOut, 2, 0.5, 0.15625f},
        {BlendStyle::EaseInOut, 2, 1.0, 0.5f},    {BlendStyle::EaseInOut, 2, 2.0, 1.0f},
        {BlendStyle::EaseInOut, 2, 9.0, 1.0f},    {BlendStyle::Linear, 2, 0.5, 0.25f},
        {BlendStyle::Linear, 4, 3.0, 0.75f},      {BlendStyle::Cut, 2, 0.0, 1.0f},
        {BlendStyle::EaseInOut, 0, 0.0, 1.0f},    {BlendStyle::Linear, -1, 0.0, 1.0f},
        {BlendStyle::EaseInOut, Mathf::Infinity - Mathf::Infinity, 0.0, 1.0f},  // NaN time: a cut
    };
    for (const Case& c : cases) {
        CameraBlendDefinition blend{c.style, c.time};
        EXPECT_FLOAT_EQ(blend.Weight(c.elapsed), c.weight) << static_cast<int>(c.style) << " " << c.time << " " << c.elapsed;
    }
}

TEST_F(CameraBrainTest, ACutJumpsToTheNewCameraAtOnce) {
    // Two ways to ask for a cut: the style itself, whatever its time, and an easing style with no
    // time.
    for (CameraBlendDefinition cut : {CameraBlendDefinition{BlendStyle::Cut, 2}, CameraBlendDefinition{BlendStyle::EaseInOut, 0}}) {
        SetUpPair();
        brain->DefaultBlend = cut;
        SwitchToB();
        Step();
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_TRUE(Shown().Equals({10, 20, 30}));
        EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
        ASSERT_EQ(activations.size(), 1u);
        EXPECT_EQ(activations[0], std::make_pair(b, a));
        DestroyImmediate(&a->sceneObject());
        DestroyImmediate(&b->sceneObject());
    }
}

// With the time scale at 0 a blend in scaled time stays at weight 0 and keeps showing A, while one
// in unscaled time finishes. The 21 frames are the frame of the switch plus the 20 that make up 2
// s.
TEST_F(CameraBrainTest, BlendTimeRunsInScaledOrUnscaledTime) {
    for (bool ignoreTimeScale : {false, true}) {
        SetUpPair();
        brain->IgnoreTimeScale = ignoreTimeScale;
        engine.time().SetTimeScale(0.0f);
        SwitchToB();
        Step(21);
        EXPECT_EQ(brain->IsBlending(), !ignoreTimeScale);
        EXPECT_TRUE(Shown().Equals(ignoreTimeScale ? Vector3(10, 20, 30) : Vector3(0, 0, 0))) << ignoreTimeScale;
        // Restored before the next pass, whose SetUpPair runs a frame of its own.
        engine.time().SetTimeScale(1.0f);
        DestroyImmediate(&a->sceneObject());
        DestroyImmediate(&b->sceneObject());
    }
}

TEST_F(CameraBrainTest, TheBlendSourceKeepsFollowingTheOutgoingCamera) {
    SetUpPair();
    Transform* target = AddTarget("Target", {});
    a->SetFollow(target);
    // With no offset A sits exactly on the target, so moving the target moves A by the same
    // amount.
    a->FollowOffset = {};
    Step();
    brain->DefaultBlend = {BlendStyle::Linear, 2};
    SwitchToB();
    Step();
    target->SetPosition({-10, 0, 0});
    Step(10);  // halfway
    // A source frozen at the start of the blend would give 5 here, halfway from 0 to 10.
    EXPECT_NEAR(Shown().x, 0.0f, 1e-4f);  // between -10 (A now) and 10 (B)
    EXPECT_NEAR(Shown().y, 10.0f, 1e-4f);
}

TEST_F(CameraBrainTest, AnInterruptedBlendGoesOnFromWhatIsShown) {
    SetUpPair();
    SwitchToB();
    // One frame at weight 0 and ten of 0.1 s give 1 s, where the smooth step is 0.5: the view is
    // at about (5, 10, 15).
    Step(11);  // halfway from A to B
    Vector3 shown = Shown();
    VirtualCamera* c = AddCamera("C", 9, {-50, 0, 0});
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_TRUE(Shown().Equals(shown));  // no jump
    Step(10);
    // The new blend starts from the mixed pose, not from A or B. Halfway from x = 5 to C's -50 is
    // -22.5, and z falls from 15 to 7.5.
    EXPECT_NEAR(Shown().x, (shown.x - 50.0f) / 2.0f, 1e-3f);
    EXPECT_NEAR(Shown().z, shown.z / 2.0f, 1e-3f);
    Step(10);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({-50, 0, 0}));
}

TEST_F(CameraBrainTest, ADestroyedOutgoingCameraLeavesTheBlendFromItsLastPose) {
    SetUpPair();
    SwitchToB();
    Step(3);
    Vector3 shown = Shown();
    // A goes away 0.2 s into the blend. The brain must not read it again, yet the view has to move
    // on towards B without a jump back or an early end.
    DestroyImmediate(&a->sceneObject());
    Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(Shown().x, shown.x);
    Step(20);
    EXPECT_TRUE(Shown().Equals({10, 20, 30}));
}

TEST_F(CameraBrainTest, WithNoLiveCameraTheViewStaysAndTheNextCameraIsBlendedTo) {
    SetUpPair();
    // B is removed first; otherwise it would take over as soon as A is switched off.
    DestroyImmediate(&b->sceneObject());
    a->transform().SetPosition({1, 2, 3});
    Step();
    a->sceneObject().SetActive(false);
    Step(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({1, 2, 3}));
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0], std::make_pair(static_cast<VirtualCamera*>(nullptr), a));

    // Unlike the very first camera, this one is blended to although no camera is live, because the
    // brain already shows a view. From x = 1 to 21 the halfway point is 11.
    AddCamera("Later", 1, {21, 2, 3});
    Step();
    EXPECT_TRUE(brain->IsBlending());
    Step(10);
    EXPECT_NEAR(Shown().x, 11.0f, 1e-4f);
}

TEST_F(CameraBrainTest, ClearingTheBlendShowsTheNewCameraAtOnce) {
    SetUpPair();
    SwitchToB();
    Step(4);
    ASSERT_TRUE(brain->IsBlending());
    // The real camera is written within this call: the checks below run before any further frame.
    brain->ClearActiveBlend();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Shown().Equals({10, 20, 30}));
    EXPECT_FLOAT_EQ(camera->farClipPlane, 500.0f);
    Step();
    EXPECT_TRUE(Shown().Equals({10, 20, 30}));
}

TEST_F(CameraBrainTest, DrivesTheRealCamerasTransformAndLens) {
    VirtualCamera* vcam = AddCamera("Player", 10, {}, Quaternion::Euler(50, 0, 0));
    vcam->SetFollow(AddTarget("Target", {4, 0, 4}));
    vcam->FollowOffset = {0, 80, -60};
    vcam->Lens = {35, 0.5f, 800, 12};
    camera->transform().SetParent(&scene.CreateRoot("Rig")->transform());
    // If the brain wrote local values, the rig's offset would add to them and x would come out as
    // 104 instead of 4.
    camera->transform().parent()->SetPosition({100, 0, 0});  // the brain writes world values
    Step();
    EXPECT_TRUE(camera->transform().position().Equals({4, 80, -56}));
    EXPECT_EQ(camera->transform().rotation(), Quaternion::Euler(50, 0, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 800.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.0f);
    EXPECT_TRUE(brain->CurrentPose().Position.Equals({4, 80, -56}));
}

}  // namespace
}  // namespace engine

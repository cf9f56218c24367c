/*
 * Exercises camera registration, priority-based selection, blending and screen-to-plane picking on
 * a real engine scene. The shared fixture builds the main camera with its brain and agent, then
 * hands the agent to the manager. Cameras added by a test normally register with the manager as
 * they wake. Selecting one changes priorities, and the brain takes up the change when a frame
 * runs, so tests step the engine before they check the live camera or its blend. A step is 0.1
 * seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/OutlineEffect.h"
#include "engine/vcam/CameraConfiner2D.h"
#include "engine/vcam/SplinePath.h"
#include "tests/game/city/camera/CameraRigTestSupport.h"

namespace lawn {
namespace {

using test::CameraRigFixture;
using CameraManagerTest = CameraRigFixture;

TEST_F(CameraManagerTest, RegistersByIdAndRefusesADuplicate) {
    VirtualCamera* player = AddCamera(VirtualCameraId::Player);
    EXPECT_EQ(manager.GetVirtualCamera(VirtualCameraId::Player), player);
    EXPECT_EQ(manager.TryGetVirtualCamera(VirtualCameraId::Quest), nullptr);
    // The two lookups differ on a missing id: the Try form returns null, this one throws.
    EXPECT_THROW(manager.GetVirtualCamera(VirtualCameraId::Quest), engine::KeyNotFoundError);

    // Auto-registration is off so that waking doesn't register the camera, and the test can catch
    // the throw from its own call.
    VirtualCamera* other = AddCamera(VirtualCameraId::Player, {}, false);
    EXPECT_THROW(manager.AddVirtualCamera(other), engine::ArgumentError);
    // The refused duplicate must not have replaced the first camera.
    EXPECT_EQ(manager.GetVirtualCamera(VirtualCameraId::Player), player);
}

TEST_F(CameraManagerTest, ADuplicateThatWakesIsAnErrorOfItsAwake) {
    AddCamera(VirtualCameraId::Quest);
    // Without this flag the fixture's TearDown fails the test on the logged error.
    errorsExpected = true;
    AddCamera(VirtualCameraId::Quest);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(CameraManagerTest, InitializeTakesTheMainCameraAndItsFirstChildsCamera) {
    EXPECT_EQ(manager.MainCamera(), agent);
    EXPECT_EQ(manager.UICamera(), uiCamera);
    EXPECT_EQ(agent->Camera(), mainCamera);
}

TEST_F(CameraManagerTest, QuestThenPlayerSetsPrioritiesAbsolutelyAndTheBrainBlendsBack) {
    // At 0.1 seconds a frame, this one-second blend is still running after one step and over after
    // twelve.
    brain->DefaultBlend = {engine::BlendStyle::Linear, 1.0f};
    VirtualCamera* player = AddCamera(VirtualCameraId::Player, {0, 50, 0});
    VirtualCamera* quest = AddCamera(VirtualCameraId::Quest, {100, 50, 0});
    VirtualCamera* loose = AddCamera(VirtualCameraId::Map, {}, false);
    // This camera is neither registered nor live, so selection has no route to it and its priority
    // must stay 1.
    loose->SetPriority(1);
    manager.SelectVirtualCamera(VirtualCameraId::Player);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player->CameraComponent());

    manager.SelectVirtualCamera(VirtualCameraId::Quest);
    EXPECT_EQ(quest->Priority(), 8);
    EXPECT_EQ(player->Priority(), 4);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), quest->CameraComponent());
    EXPECT_TRUE(brain->IsBlending());

    manager.SelectVirtualCamera(VirtualCameraId::Player);
    EXPECT_EQ(player->Priority(), 8);
    EXPECT_EQ(quest->Priority(), 4);
    EXPECT_EQ(loose->Priority(), 1) << "unregistered cameras are left alone";
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player->CameraComponent());
    EXPECT_TRUE(brain->IsBlending());
    Step(12);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(mainCamera->transform().position(), engine::Vector3(0, 50, 0));
}

TEST_F(CameraManagerTest, SelectingACameraLowersTheBrainsLiveCameraEvenWhenUnregistered) {
    VirtualCamera* player = AddCamera(VirtualCameraId::Player);
    VirtualCamera* loose = AddCamera(VirtualCameraId::Map, {}, false);
    // 20 makes the unregistered camera live. Selection must lower it to 4, or it would still
    // outrank the selected camera's 8.
    loose->SetPriority(20);
    Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), loose->CameraComponent());

    manager.SelectVirtualCamera(player);
    EXPECT_EQ(loose->Priority(), 4);
    EXPECT_EQ(player->Priority(), 8);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player->CameraComponent());
}

TEST_F(CameraManagerTest, FinishBlendInstantlyCutsTheNextBlend) {
    // Five seconds is far longer than the 0.2 seconds stepped below, so only a cut can explain the
    // camera having arrived.
    brain->DefaultBlend = {engine::BlendStyle::Linear, 5.0f};
    AddCamera(VirtualCameraId::Player, {0, 50, 0});
    AddCamera(VirtualCameraId::Quest, {100, 50, 0});
    manager.SelectVirtualCamera(VirtualCameraId::Player);
    Step();
    manager.SelectVirtualCamera(VirtualCameraId::Quest);
    agent->FinishBlendInstantly();
    Step(2);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(mainCamera->transform().position(), engine::Vector3(100, 50, 0));
}

TEST_F(CameraManagerTest, SetCurrentPriorityNeedsALiveCamera) {
    // No virtual camera exists yet, so there is no priority to set and the call reports false.
    EXPECT_FALSE(agent->SetCurrentVirtualCameraPriority(3));
    VirtualCamera* player = AddCamera(VirtualCameraId::Player);
    // The brain needs a frame to make the new camera live.
    Step();
    EXPECT_TRUE(agent->SetCurrentVirtualCameraPriority(3));
    EXPECT_EQ(player->Priority(), 3);
}

TEST_F(CameraManagerTest, SetTargetMakesTheEngineCameraFollow) {
    VirtualCamera* player = AddCamera(VirtualCameraId::Player);
    engine::Transform& target = scene.CreateRoot("Target")->transform();
    player->SetTarget(&target);
    EXPECT_EQ(player->FollowTarget(), &target);
    EXPECT_EQ(player->CameraComponent()->Follow(), &target);
    EXPECT_EQ(player->Follow(), player->CameraComponent());
}

TEST_F(CameraManagerTest, CameraDistanceAtOnceOrTweenedAndANewCallKillsTheTween) {
    VirtualCamera* player = AddCamera(VirtualCameraId::Player);
    engine::VirtualCamera* camera = player->CameraComponent();
    player->SetCameraDistance(20.0f, 0.0f);
    EXPECT_EQ(camera->CameraDistance, 20.0f);

    player->SetCameraDistance(40.0f, 1.0f);
    Step(5);
    EXPECT_GT(camera->CameraDistance, 20.0f);
    EXPECT_LT(camera->CameraDistance, 40.0f);
    // Set halfway through the tween. The ten frames that follow would carry a surviving tween to
    // 40, so staying at 25 shows it was killed.
    player->SetCameraDistance(25.0f, 0.0f);
    Step(10);
    EXPECT_EQ(camera->CameraDistance, 25.0f);
}

TEST_F(CameraManagerTest, TheRigSetsItsDollyPositionAndConfinesItsCamera) {
    VirtualCamera* quest = AddCamera(VirtualCameraId::Quest);
    engine::VirtualCamera* camera = quest->CameraComponent();
    auto* path = scene.CreateRoot("Path")->AddComponent<engine::SplinePath>();
    path->Waypoints = {{0, 20, 0}, {40, 20, 0}};
    camera->Body = engine::VirtualCamera::BodyMode::SplineDolly;
    camera->Path = engine::Ref<engine::SplinePath>(path);
    // A quarter of the way along a path from x = 0 to x = 40 gives x = 10.
    quest->SetPathPosition(0.25f);
    Step();
    EXPECT_NEAR(camera->State().Position.x, 10.0f, 0.05f);

    // The shape ends at x = 6, so the camera is held there instead of at 10.
    quest->SetConfinerBounds({{0, -5}, {6, -5}, {6, 5}, {0, 5}});
    Step();
    EXPECT_NEAR(camera->State().Position.x, 6.0f, 1e-4f);
    quest->SetConfinerBounds({{0, -5}, {30, -5}, {30, 5}, {0, 5}});  // the same confiner, a new shape
    Step();
    EXPECT_NEAR(camera->State().Position.x, 10.0f, 0.05f);
    EXPECT_EQ(camera->sceneObject().GetComponents<engine::CameraConfiner2D>().size(), 1u);
}

TEST_F(CameraManagerTest, TheAgentSetsTheDepthModeWhenItWakesAndSwitchesTheOutliner) {
    // Created inactive so that the agent's fields are set before activation wakes it.
    engine::SceneObject* object = scene.CreateRoot("Other Camera", false);
    auto* camera = object->AddComponent<engine::Camera>();
    auto* outline = object->AddComponent<engine::OutlineEffect>();
    outline->SetEnabled(false);
    auto* other = object->AddComponent<CameraAgent>();
    other->depthTextureMode = engine::DepthTextureMode::Depth;
    other->outliner = engine::Ref<engine::OutlineEffect>(outline);
    object->SetActive(true);
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
    other->EnableOutliner();
    EXPECT_TRUE(outline->enabled());
    other->DisableOutliner();
    EXPECT_FALSE(outline->enabled());
}

// The main camera 10 units up, looking straight down.
class CameraAgentPlaneTest : public CameraRigFixture {
protected:
    CameraAgentPlaneTest() {
        // A pitch of 90 degrees turns the view down the Y axis, so a ray through the screen centre
        // keeps x and z at 0.
        mainCamera->transform().SetPositionAndRotation({0, 10, 0}, engine::Quaternion::Euler(90, 0, 0));
    }
    engine::Vector3 Centre() const { return {540.0f, 960.0f, 0.0f}; }
};

TEST_F(CameraAgentPlaneTest, PlanePointsInFrontBehindAndParallel) {
    EXPECT_EQ(agent->GetGroundPlanePoint(Centre()), engine::Vector3(0, 0, 0));
    EXPECT_EQ(agent->GetPlanePoint(engine::Plane({0, 1, 0}, engine::Vector3{0, 4, 0}), Centre()),
              engine::Vector3(0, 4, 0));
    // 5 units behind the ray's origin: mirrored to 5 units in front.
    float near = mainCamera->nearClipPlane;
    // The ray starts on the near plane, at y = 10 - near. The plane lies 5 above that, and the
    // mirrored point 5 below it, at y = 5 - near.
    EXPECT_EQ(agent->GetPlanePoint(engine::Plane({0, 1, 0}, engine::Vector3{0, 15 - near, 0}), Centre()),
              engine::Vector3(0, 5 - near, 0));
    // Half a unit behind: nothing.
    EXPECT_EQ(agent->GetPlanePoint(engine::Plane({0, 1, 0}, engine::Vector3{0, 10.5f - near, 0}), Centre()),
              engine::Vector3::Zero());
    // The plane x = 5 runs parallel to the downward ray, so they never meet and the result is
    // zero.
    EXPECT_EQ(agent->GetPlanePoint(engine::Plane({1, 0, 0}, engine::Vector3{5, 0, 0}), Centre()),
              engine::Vector3::Zero());
}

}  // namespace
}  // namespace lawn

// The camera rig in the whole game, headless: the main scene brings the player and quest
// cameras, the game factory spawns the city and the camera target and points the player camera
// at it, and a finger dragged over the screen pans the camera over the city.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/vcam/VirtualCamera.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/ICameraManager.h"
#include "game/city/VirtualCamera.h"
#include "game/city/buildings/Building.h"
#include "game/city/map/Area.h"
#include "game/city/Map.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class CameraRigTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(7, Tutorials::Done));
        device = touches;
        // The player camera's damping settles on the new target within a second.
        host->RunFrames(60);
    }

    ICameraManager& Cameras() { return *host->Locator()->GetService<ICameraManager>(); }
    CameraTargetMover& Target() { return *host->Locator()->GetService<IGameFactory>()->CameraTarget(); }
    engine::Vector3 CameraPosition() { return engine::Camera::main()->transform().position(); }

    std::shared_ptr<engine::ScriptedInputDevice> device;
};

TEST_F(CameraRigTest, ThePlayerCameraFollowsTheSpawnedTargetAndTheBrainShowsIt) {
    VirtualCamera* player = Cameras().GetVirtualCamera(VirtualCameraId::Player);
    VirtualCamera* quest = Cameras().GetVirtualCamera(VirtualCameraId::Quest);
    EXPECT_EQ(player->FollowTarget(), &Target().transform());
    EXPECT_GT(player->Priority(), quest->Priority());

    const engine::Vector3 expected = Target().transform().position() + player->CameraComponent()->FollowOffset;
    const engine::Vector3 camera = CameraPosition();
    EXPECT_NEAR(camera.x, expected.x, 1e-3f);
    EXPECT_NEAR(camera.y, expected.y, 1e-3f);
    EXPECT_NEAR(camera.z, expected.z, 1e-3f);
}

// Dragging the finger to the left pushes the target (and so the view) to the right, as if the
// city were pulled along under the finger; the body glides to a stop afterwards.
TEST_F(CameraRigTest, ADragPansTheCameraOverTheCityAndItGlidesToAStop) {
    const engine::Vector3 targetBefore = Target().transform().position();
    const engine::Vector3 cameraBefore = CameraPosition();
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    const int end = device->Drag(0, 0, middle, middle - engine::Vector2(200.0f, 0.0f), 20);
    host->RunFrames(end + 1);
    host->RunFrames(120);

    const engine::Vector3 targetAfter = Target().transform().position();
    EXPECT_GT(targetAfter.x, targetBefore.x + 4.0f);
    EXPECT_NEAR(targetAfter.y, targetBefore.y, 1e-4f);
    EXPECT_GT(CameraPosition().x, cameraBefore.x + 4.0f);
    EXPECT_NEAR(CameraPosition().y, cameraBefore.y, 1e-3f);

    host->RunFrames(60);
    EXPECT_NEAR(Target().transform().position().x, targetAfter.x, 0.05f);
}

// Spreading two fingers brings the player camera down towards the city along its view, pinching
// them together lifts it again; both stay within the zoom range the shipped scene gives.
TEST_F(CameraRigTest, APinchZoomsThePlayerCameraInAndOut) {
    engine::VirtualCamera* follow = Cameras().GetVirtualCamera(VirtualCameraId::Player)->CameraComponent();
    const float heightBefore = follow->FollowOffset.y;
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);

    host->RunFrames(device->Pinch(0, middle, 100.0f, 200.0f, 20) + 1);
    const float zoomedIn = follow->FollowOffset.y;
    EXPECT_LT(zoomedIn, heightBefore - 5.0f);

    host->RunFrames(device->Pinch(0, middle, 200.0f, 60.0f, 20) + 1);
    EXPECT_GT(follow->FollowOffset.y, zoomedIn + 5.0f);
}

// The view of a start: the camera target begins over the last bought area's first office, and
// the camera already shows it in the first frame after the target exists.
class CameraStartTest : public WholeGameFixture {
protected:
    void Restart() {
        engine::Input::SetDevice(nullptr);
        host.reset();
    }
    // Frames until the factory has spawned the camera target; then one more for the brain.
    CameraTargetMover& WaitForTarget() {
        CameraTargetMover* target = nullptr;
        EXPECT_GT(RunUntil([&] { return (target = host->Locator()->GetService<IGameFactory>()->CameraTarget()) != nullptr; },
                           30 * GameHost::FramesPerSecond), 0);
        host->Frame();
        return *target;
    }
    void ExpectOver(const CameraTargetMover& target, AreaId areaId) {
        const Area* area = host->Locator()->GetService<IGameFactory>()->Map()->GetArea(areaId);
        ASSERT_NE(area, nullptr);
        ASSERT_FALSE(area->Buildings().empty());
        const engine::Vector3 office = area->Buildings().front()->transform().position();
        const engine::Vector3 at = target.transform().position();
        EXPECT_NEAR(at.x, office.x, 1e-3f);
        EXPECT_NEAR(at.z, office.z, 1e-3f);
        VirtualCamera* player = host->Locator()->GetService<ICameraManager>()->GetVirtualCamera(VirtualCameraId::Player);
        const engine::Vector3 expected = at + player->CameraComponent()->FollowOffset;
        const engine::Vector3 camera = engine::Camera::main()->transform().position();
        EXPECT_NEAR(camera.x, expected.x, 1e-3f);
        EXPECT_NEAR(camera.y, expected.y, 1e-3f);
        EXPECT_NEAR(camera.z, expected.z, 1e-3f);
    }
};

TEST_F(CameraStartTest, ANewAndARestoredGameOpenOverTheirCurrentArea) {
    ASSERT_NO_FATAL_FAILURE(Boot(7));
    ExpectOver(WaitForTarget(), AreaId::Area1);
    Restart();
    ASSERT_NO_FATAL_FAILURE(BootToPlay(7, Tutorials::Done));
    Progress().Areas->GetAreaData(AreaId::Area2)->CurrentState = PlayerProgress::AreasData::AreaData::State::Bought;
    host->LoseFocus();  // saves
    Restart();
    ASSERT_NO_FATAL_FAILURE(Boot(7));
    ExpectOver(WaitForTarget(), AreaId::Area2);
}

}  // namespace
}  // namespace lawn::app

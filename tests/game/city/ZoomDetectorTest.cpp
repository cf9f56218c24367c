// The pinch and wheel zoom and how far it moves the Player camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "game/city/ZoomDetector.h"
#include "tests/game/city/camera/CameraRigTestSupport.h"
#include "tests/game/city/input/InputControllerStub.h"

namespace lawn::test {
namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The Player camera looks along (0, -0.8, 0.6); the default speed makes 20 pixels of pinch one
// of 2.
class ZoomDetectorTest : public CameraRigFixture {
protected:
    ZoomDetectorTest() {
        engine::SceneObject* object = scene.CreateRoot("Zoom", false);
        zoom = object->AddComponent<ZoomDetector>();
        ConstructWith(*zoom, {&input, &manager});
        object->SetActive(true);
    }

    engine::VirtualCamera& AddPlayer(float height) {
        VirtualCamera* player = AddCamera(VirtualCameraId::Player);
        engine::VirtualCamera& camera = *player->Follow();
        camera.transform().SetRotation(engine::Quaternion::Euler(std::asin(0.8f) * 57.29578f, 0.0f, 0.0f));
        camera.FollowOffset = {0.0f, height, -50.0f};
        return camera;
    }

    // Two fingers 100 px apart come down, then the second moves to `endDistance` px from the first.
    void Pinch(float endDistance) {
        device->TouchDown(0, 0, {500.0f, 800.0f});
        device->TouchDown(0, 1, {600.0f, 800.0f});
        device->TouchMove(1, 1, {500.0f + endDistance, 800.0f});
        Step(2);
    }

    InputControllerStub input;
    ZoomDetector* zoom = nullptr;
};

TEST_F(ZoomDetectorTest, APinchMovesTheCameraAlongItsViewUnlessItWouldLeaveTheRange) {
    struct Case {
        float height;
        engine::Vector3 moved;
    };
    for (const Case& c : {Case{61.0f, {0.0f, 1.6f, -1.2f}}, Case{119.5f, {}}}) {
        SCOPED_TRACE(c.height);
        engine::VirtualCamera& camera = AddPlayer(c.height);
        const engine::Vector3 before = camera.FollowOffset;
        Pinch(80.0f);
        EXPECT_NEAR(zoom->Zoom(), -2.0f, 1e-4f);
        ExpectNear(camera.FollowOffset - before, c.moved);
        camera.sceneObject().SetActive(false);
        manager = CameraManager();
        manager.Initialize(agent);
        Step(2);
    }
}

TEST_F(ZoomDetectorTest, LiftingAFingerEndsThePinchAndAMouseWheelDecidesAlone) {
    engine::VirtualCamera& camera = AddPlayer(80.0f);
    Pinch(120.0f);
    EXPECT_NEAR(zoom->Zoom(), 2.0f, 1e-4f);
    const engine::Vector3 afterPinch = camera.FollowOffset;

    device->TouchUp(0, 1, {620.0f, 800.0f});
    device->TouchMove(1, 0, {450.0f, 800.0f});
    Step(1);
    EXPECT_EQ(zoom->Zoom(), 0.0f);
    Step(1);
    EXPECT_EQ(zoom->Zoom(), 0.0f);
    EXPECT_EQ(camera.FollowOffset, afterPinch);
    device->TouchUp(0, 0, {450.0f, 800.0f});
    Step(2);

    // With a mouse the wheel replaces the pinch, even in a frame where it does not turn.
    device->SetMousePresent(true);
    Pinch(120.0f);
    EXPECT_EQ(zoom->Zoom(), 0.0f);
    device->Wheel(0, 3.0f);
    Step(1);
    EXPECT_NEAR(zoom->Zoom(), 3.0f, 1e-4f);
    ExpectNear(camera.FollowOffset - afterPinch, {0.0f, -2.4f, 1.8f});
}

TEST_F(ZoomDetectorTest, WithoutThePlayerCameraOnlyTheAmountIsComputed) {
    Pinch(80.0f);
    EXPECT_NEAR(zoom->Zoom(), -2.0f, 1e-4f);
}

}  // namespace
}  // namespace lawn::test

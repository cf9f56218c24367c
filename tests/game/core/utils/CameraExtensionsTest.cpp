/*
 * Checks the camera helpers against values worked out by hand for one simple camera: the size of
 * the view at a distance, whether a point is visible, and where the pointer's ray meets a plane.
 * The fixture fixes the screen size and the camera, which all the expected numbers depend on. The
 * pointer test also scripts a mouse position before it casts rays.
 */
#include "game/core/utils/CameraExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace lawn {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 1000 x 500 screen and a camera at z = -10 looking along +z with a field of view of 90: at a
// depth d it sees 4d across and 2d up.
class CameraExtensionsTest : public ::testing::Test {
protected:
    CameraExtensionsTest() {
        engine::Screen::SetSize(1000, 500);
        camera = engine.sceneManager().GetActiveScene().CreateRoot("camera")->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->fieldOfView = 90.0f;
    }
    ~CameraExtensionsTest() override {
        // The screen size is static and outlives the fixture, so the default is put back for the
        // tests that follow.
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    void PointAt(Vector2 screen) {
        auto device = std::make_shared<engine::ScriptedInputDevice>();
        device->MouseMove(0, screen);
        engine::Input::SetDevice(device);
        // The frame is run after the device is set so that the input takes in the scripted
        // position before the test casts a ray.
        engine.Frame(1.0 / 60.0);
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraExtensionsTest, WidthAndPlaneOfTheView) {
    // Takes a distance from the camera and ignores its sign: 10 gives 4 × 10 = 40 either way, and
    // 2.5 gives 10.
    EXPECT_NEAR(CameraExtensions::CameraWidthInWorldSpace(*camera, -10.0f), 40.0f, 1e-3f);
    EXPECT_NEAR(CameraExtensions::CameraWidthInWorldSpace(*camera, 10.0f), 40.0f, 1e-3f);
    EXPECT_NEAR(CameraExtensions::CameraWidthInWorldSpace(*camera, 2.5f), 10.0f, 1e-3f);

    // Measured from the camera's z on either side of it.
    for (float depth : {10.0f, -30.0f}) {
        Vector2 plane = CameraExtensions::GetCameraPlane(*camera, depth);
        EXPECT_NEAR(plane.x, 80.0f, 1e-3f);
        EXPECT_NEAR(plane.y, 40.0f, 1e-3f);
    }
    camera->fieldOfView = 60.0f;
    // At z = 0 the distance is 10, and the height is 2 × 10 × tan(30°) = 20 / √3, about 11.55.
    EXPECT_NEAR(CameraExtensions::GetCameraPlane(*camera, 0.0f).y, 20.0f / std::sqrt(3.0f), 1e-3f);
}

TEST_F(CameraExtensionsTest, VisibleMeansInsideTheViewportAndInFront) {
    struct Case {
        Vector3 point;
        bool visible;
    };
    // At z = 0 the view reaches 20 to each side and 10 up and down, so the points at 19.9 and 20.1
    // sit just within and beyond the edge. The point at z = -20 is centred but lies behind the
    // camera.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{19.9f, 9.9f, 0}, true}, Case{{-19.9f, -9.9f, 0}, true},
                   Case{{20.1f, 0, 0}, false}, Case{{0, -10.1f, 0}, false}, Case{{0, 0, -20}, false},
                   Case{{0, 0, 1000}, true}}) {
        EXPECT_EQ(CameraExtensions::FindIfVisibleInMainCamera(*camera, c.point), c.visible)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST_F(CameraExtensionsTest, PointerRayMeetsAPlaneInFrontOnly) {
    PointAt({750, 250});  // three quarters across, half up
    struct Case {
        Vector3 normal;
        Vector3 point;
        bool hit;
        Vector3 expected;
    };
    // The pointer is halfway from the centre to the right edge, so its ray moves as far along x as
    // along z. The plane at z = 5 is 15 ahead, which gives x = 15.
    for (Case c : {Case{{0, 0, -1}, {0, 0, 5}, true, {15, 0, 5}},
                   Case{{0, 0, 7}, {3, 3, 5}, true, {15, 0, 5}},       // any length, either side
                   Case{{0, 0, 1}, {0, 0, -20}, false, {}},           // behind the camera
                   Case{{0, 1, 0}, {0, -2, 0}, false, {}},            // parallel to the ray
                   Case{{0, 0, 0.000001f}, {0, 0, 5}, false, {}}}) {  // too short to be a normal
        // Filled with nines to show that a miss overwrites the result too, with the default
        // vector, and does not leave the caller's value.
        Vector3 result{9, 9, 9};
        EXPECT_EQ(CameraExtensions::PointerRayAndPlaneIntersection(*camera, c.normal, c.point, result), c.hit);
        ExpectNear(result, c.expected);
    }
}

}  // namespace
}  // namespace lawn

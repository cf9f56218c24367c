/*
 * Checks how a camera maps between world, viewport and screen, and how the main camera is chosen.
 * The conversions are tested against hand-worked points and then against each other, there and
 * back, for both projections. Expected numbers rest on the 1000 by 500 screen that the fixture
 * sets before each test and resets after it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineTest {
protected:
    void SetUp() override { Screen::SetSize(1000, 500); }
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    Camera* NewCamera(Vector3 position, Vector3 euler) {
        auto* object = scene().CreateRoot("camera");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveMapsTheViewFrustumToTheViewport) {
    Camera* camera = NewCamera({0, 0, 0}, {0, 0, 0});
    camera->fieldOfView = 90.0f;  // half height = depth
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // At depth 10 the half height is 10 and, at aspect 2, the half width 20, so this point is the
    // top right corner of the view.
    ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});
    ExpectNear(camera->WorldToScreenPoint({-20, -10, 10}), {0, 0, 10});
    // At depth 4 the half width is 8; pixel 750 is halfway from the centre (500) to the right
    // edge, giving x = 4.
    ExpectNear(camera->ScreenToWorldPoint({750, 250, 4}), {4, 0, 4});
}

TEST_F(CameraTest, ConversionsRoundTripForATiltedCamera) {
    for (bool ortho : {false, true}) {
        Camera* camera = NewCamera({3, 20, -7}, {60, 30, 0});
        camera->orthographic = ortho;
        camera->orthographicSize = 12.0f;
        // The view covers only the middle half of the screen, pixels 250 to 750, so a conversion
        // that forgets the rectangle's offset or width fails.
        camera->rect = Rect(0.25f, 0.0f, 0.5f, 1.0f);
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(5, 1, 9), Vector3(-4, 0, 2)}) {
            Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
            // The ray through that screen point passes through the world point.
            Ray ray = camera->ScreenPointToRay(screen);
            Vector3 toPoint = world - ray.origin;
            // Gives the distance to the closest point on the ray, provided the direction has unit
            // length; that point equals the world point only if the ray runs through it.
            float along = Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f);
        }
    }
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheForwardAxis) {
    Camera* camera = NewCamera({0, 10, 0}, {90, 0, 0});  // looking straight down
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    Ray ray = camera->ScreenPointToRay({1000, 500, 0});
    ExpectNear(ray.direction, {0, -1, 0});
    // The top right pixel lies half a height (5) along z and half a width (10) along x from the
    // centre, and the ray starts on the near plane, below the camera.
    ExpectNear(ray.origin, {10, 10 - camera->nearClipPlane, 5});
}

TEST_F(CameraTest, TargetTextureSetsThePixelSize) {
    Camera* camera = NewCamera({0, 0, 0}, {0, 0, 0});
    RenderTexture target(64, 32);
    camera->SetTargetTexture(&target);
    EXPECT_EQ(camera->pixelWidth(), 64);
    EXPECT_EQ(camera->pixelHeight(), 32);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first and enabled but not marked, so it must be passed over even when no other
    // candidate is left.
    Camera* ui = NewCamera({}, {});
    Camera* first = NewCamera({}, {});
    Camera* second = NewCamera({}, {});
    first->isMainCamera = second->isMainCamera = true;
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras().size(), 3u);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    DestroyImmediate(&second->sceneObject());
    // The second camera is gone and the first still disabled, so there is no main camera until the
    // first is enabled again.
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    (void)ui;
}

}  // namespace
}  // namespace engine::testing

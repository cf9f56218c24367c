// The camera-facing components over the run's real camera manager.
#include "game/core/scene/CameraFacingComponents.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The facings come out of float rotation arithmetic, so they are compared by distance and not for
// equality.
bool Near(Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-4f; }

// A camera above and behind the origin, looking down at it at 45 degrees.
class CameraFacingComponentsTest : public ::testing::Test {
protected:
    // Initializing the services comes before asking the locator for the camera manager. The agent
    // is created but not handed to that manager; each test decides when this happens, and until
    // then there is no main camera.
    void SetUp() override {
        scene = &world.CreateActiveScene("Main");
        hierarchy = test::BuildServicesHierarchy(*scene);
        hierarchy.locator->Initialize(hierarchy.machine);
        cameraManager = ServicesLocator::Instance()->GetService<ICameraManager>();
        camera = scene->CreateRoot("Main Camera");
        camera->transform().SetPosition({0.0f, 10.0f, -10.0f});
        // Ten times the direction (0, -1, 1) leads from (0, 10, -10) exactly to the origin.
        camera->transform().SetRotation(Quaternion::LookRotation({0.0f, -1.0f, 1.0f}));
        agent = camera->AddComponent<CameraAgent>();
    }

    engine::SceneObject* Facing(const char* name, Vector3 position) {
        engine::SceneObject* object = scene->CreateRoot(name);
        object->transform().SetPosition(position);
        // A turn of 33 degrees matches none of the facings expected below, so an object that was
        // not updated is easy to tell from one that was.
        object->transform().SetRotation(Quaternion::Euler(0.0f, 33.0f, 0.0f));
        return object;
    }

    test::TestWorld world;
    engine::Scene* scene = nullptr;
    test::ServicesHierarchy hierarchy;
    ICameraManager* cameraManager = nullptr;
    engine::SceneObject* camera = nullptr;
    CameraAgent* agent = nullptr;
};

// The first copies the camera's direction, wherever it stands. The second turns towards the
// camera: (0, 10, -10) - (0, 0, 10) = (0, 10, -20), so it looks up and back. The third, at the
// origin, looks along the line from the camera to itself, (0, -10, 10), which is a pitch of 45
// degrees without yaw.
TEST_F(CameraFacingComponentsTest, EachFacesByTheMainCamera) {
    cameraManager->Initialize(agent);
    engine::SceneObject* as = Facing("As", {5.0f, 0.0f, 0.0f});
    as->AddComponent<LookAsCamera>();
    engine::SceneObject* at = Facing("At", {0.0f, 0.0f, 10.0f});
    at->AddComponent<LookAtCamera>();
    engine::SceneObject* away = Facing("Away", {0.0f, 0.0f, 0.0f});
    away->AddComponent<LookAwayFromCamera>();
    world.Engine().RunFrames(2, 0.05);

    EXPECT_TRUE(Near(as->transform().forward(), camera->transform().forward()));
    const Vector3 towardsCamera = (camera->transform().position() - at->transform().position()).Normalized();
    EXPECT_TRUE(Near(at->transform().forward(), towardsCamera));
    EXPECT_TRUE(Near(away->transform().eulerAngles(), Vector3(45.0f, 0.0f, 0.0f)));
}

// With no main camera the components must leave the rotation untouched, so here it is compared
// exactly. They must also keep trying: once the agent is handed over, a single frame is enough for
// the object at the origin to reach its 45 degrees.
TEST_F(CameraFacingComponentsTest, WithoutAMainCameraTheyHoldStill) {
    engine::SceneObject* away = Facing("Away", {0.0f, 0.0f, 0.0f});
    away->AddComponent<LookAwayFromCamera>();
    engine::SceneObject* at = Facing("At", {0.0f, 0.0f, 10.0f});
    at->AddComponent<LookAtCamera>();
    world.Engine().RunFrames(2, 0.05);
    EXPECT_EQ(away->transform().rotation(), Quaternion::Euler(0.0f, 33.0f, 0.0f));
    EXPECT_EQ(at->transform().rotation(), Quaternion::Euler(0.0f, 33.0f, 0.0f));

    cameraManager->Initialize(agent);  // the camera arrives later: they pick it up
    world.Engine().RunFrames(1, 0.05);
    EXPECT_TRUE(Near(away->transform().eulerAngles(), Vector3(45.0f, 0.0f, 0.0f)));
}

}  // namespace
}  // namespace lawn

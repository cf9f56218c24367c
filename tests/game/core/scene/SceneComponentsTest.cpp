// The small standing behaviours: spin, scroll, follow, deactivate / destroy / keep at start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/log/Log.h"
#include "engine/types/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/scene/AnimatorRootMotionExtractor.h"
#include "game/core/scene/CameraFacingComponents.h"
#include "game/core/scene/OffsetAnimator.h"
#include "game/core/scene/Rotator.h"
#include "game/core/scene/StartupComponents.h"
#include "game/core/scene/WorldPositionOffset.h"

namespace lawn {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Each test gets a fresh engine with one loaded scene. Game time moves as the test runs frames, so
// results don't depend on how fast the test itself runs.
class SceneComponentsTest : public ::testing::Test {
protected:
    // A quarter second has an exact binary form, so adding up frames brings no rounding and the
    // root motion test can compare positions with EXPECT_EQ.
    static constexpr double kFrame = 0.25;
    engine::Engine engine;
    // Has to stay below `engine`: members are initialised in the order of their declaration, and
    // this one calls into it.
    engine::Scene& scene = engine.sceneManager().LoadScene("Components");
};

TEST_F(SceneComponentsTest, RotatorTurnsByGameTimeFromItsStartingRotation) {
    engine::SceneObject* object = scene.CreateRoot("Fan");
    object->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    object->AddComponent<Rotator>();
    engine.RunFrames(3, kFrame);
    const float z = object->transform().localEulerAngles().z;
    // The test leaves the speed at the component's default, which must be 10 degrees a second
    // about z. The angle is worked out from the engine's clock, not from a frame count: at 0.75 s
    // it would be 30 + 7.5 = 37.5.
    EXPECT_NEAR(z, 30.0f + 10.0f * engine.time().time(), 1e-3f);
    EXPECT_NEAR(object->GetComponent<Rotator>()->initialRotation.z, 30.0f, 1e-3f);
    // At time scale 0 frames still run but game time stands still, so a rotator that counted
    // frames or real time would turn further here.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(2, kFrame);
    EXPECT_NEAR(object->transform().localEulerAngles().z, z, 1e-3f) << "paused game time stops it";
}

// A character whose model walks 3 units forward per one-second pass: the extractor keeps the
// model at its place in the character, and the character moved by what it reads walks the
// clip's displacement (twice it, with a multiplier of 2).
TEST_F(SceneComponentsTest, RootMotionExtractorHoldsTheModelAndHandsOnTheClipsDisplacement) {
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    nlohmann::json data = nlohmann::json::parse(R"({"parameters": [], "states": [{"name": "Walk",
        "clip": {"name": "Walk", "length": 1, "loop": true,
                 "rootPositions": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 3]}]}}]})");
    engine::FieldVisitor reader = engine::FieldVisitor::Reader(data, "walk");
    controller->VisitFields(reader);
    controller->OnAfterDeserialize();

    engine::SceneObject* character = scene.CreateRoot("Character");
    // Created inactive, so that the controller, the root motion flag and the multiplier are all in
    // place before SetActive(true) wakes the components.
    engine::SceneObject* model = character->CreateChild("Model", false);
    model->transform().SetLocalPosition({0, 0.5f, 0});
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    animator->applyRootMotion = true;
    auto* extractor = model->AddComponent<AnimatorRootMotionExtractor>();
    extractor->deltaMultiplier = 2.0f;
    model->SetActive(true);
    for (int frame = 0; frame < 6; ++frame) {  // 1.5 s
        engine.RunFrames(1, kFrame);
        // The delta is read after the frame that produced it, once per frame; reading it twice
        // would move the character twice. One frame gives 0.25 s * 3 units * 2 = 1.5 along z.
        character->transform().SetPosition(character->transform().position() + extractor->RootMotionDelta());
        // The model began at a height of 0.5, yet from the first frame on it must sit at the
        // character's origin: the extractor resets the whole local position, not just the part the
        // clip moved.
        EXPECT_EQ(model->transform().localPosition(), Vector3::Zero());
    }
    EXPECT_EQ(extractor->RootMotionDelta(), Vector3(0, 0, 1.5f));
    // Six frames of 1.5 make 9. The clip loops after the fourth frame, where its root position
    // falls from 3 back to 0; a delta taken as a plain difference of positions would jump
    // backwards there and miss this total.
    EXPECT_EQ(character->transform().position(), Vector3(0, 0, 9.0f));
}

TEST_F(SceneComponentsTest, DeactivateOnStartWaitsOneFrameOnlyWhenAsked) {
    for (bool skipOneFrame : {true, false}) {
        SCOPED_TRACE(skipOneFrame);
        engine::SceneObject* object = scene.CreateRoot("Hint");
        // Setting the flag after AddComponent is early enough, because the component reads it at
        // its start, which comes with the first frame.
        object->AddComponent<DeactivateOnStart>()->skipOneFrame = skipOneFrame;
        engine.Frame(kFrame);  // its start
        // One check covers both cases: with the flag the object is still active after its first
        // frame, without it the object is already off.
        EXPECT_EQ(object->activeSelf(), skipOneFrame);
        engine.Frame(kFrame);
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(SceneComponentsTest, AwakeTimeComponentsDeactivateDestroyOrKeepTheirObject) {
    engine::SceneObject* hidden = scene.CreateRoot("Hidden");
    hidden->AddComponent<DeactivateOnAwake>();
    // No frame has run yet, so the deactivation must have happened inside AddComponent.
    EXPECT_FALSE(hidden->activeSelf());

    // Held through a Ref because the object is about to be destroyed: the Ref then tests false,
    // where a plain pointer would dangle.
    engine::Ref<engine::SceneObject> doomed(scene.CreateRoot("Doomed"));
    doomed->AddComponent<DestroyOnLoad>();
    engine::Ref<engine::SceneObject> kept(scene.CreateRoot("Kept"));
    kept->AddComponent<KeepAcrossScenes>();
    engine.Frame(kFrame);
    EXPECT_FALSE(doomed);

    engine.sceneManager().LoadScene("Next");
    engine.Frame(kFrame);
    // Fatal on failure, since the next line dereferences the reference.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->ActiveInTree());
}

TEST_F(SceneComponentsTest, OffsetAnimatorScrollsItsOwnMaterialByGameTime) {
    engine::Material shared("Water");
    engine::SceneObject* object = scene.CreateRoot("Water");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&shared);
    object->AddComponent<OffsetAnimator>()->speed = Vector2(0.1f, 0.0f);
    // Forty frames of 0.25 s bring the clock to 10 s, where the offset is 0.1 * 10 = 1. A scroll
    // that wrapped at 1 would fail the check below.
    engine.RunFrames(40, kFrame);
    const float time = engine.time().time();
    ASSERT_GE(time, 10.0f);
    // By now the renderer's material is no longer `shared` but one of the object's own, and that
    // is where the offset has to be looked up.
    const Vector2 offset = renderer->sharedMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 0.1f * time, 1e-5f);
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_FALSE(shared.HasProperty("_MainTex_ST")) << "the shared material stays as it was";
}

TEST_F(SceneComponentsTest, WorldPositionOffsetFollowsThePivotInWorldSpace) {
    engine::SceneObject* parent = scene.CreateRoot("Parent");
    // The scale of 2 tells world space from local space: an offset applied as a local position
    // would lift the label by 6 instead of 3.
    parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    parent->transform().SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::SceneObject* pivot = parent->CreateChild("Pivot");
    pivot->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    engine::SceneObject* follower = parent->CreateChild("Label");
    auto* offset = follower->AddComponent<WorldPositionOffset>();
    offset->pivot = &pivot->transform();
    offset->offset = {0.0f, 3.0f, 0.0f};
    engine.Frame(kFrame);
    const Vector3 expected = pivot->transform().position() + Vector3(0.0f, 3.0f, 0.0f);
    EXPECT_LT((follower->transform().position() - expected).Magnitude(), 1e-4f);
}

TEST_F(SceneComponentsTest, CameraFacingComponentsNeedTheLocator) {
    // Starts capturing before the component exists, so an error logged as early as its awake would
    // be caught too.
    engine::LogCapture logged;
    engine::SceneObject* object = scene.CreateRoot("Sign");
    object->AddComponent<LookAtCamera>();
    engine.RunFrames(2, kFrame);
    EXPECT_TRUE(logged.Contains("needs the services locator", engine::LogLevel::Error));
    // Without the locator the component must leave the rotation alone as well as log.
    EXPECT_EQ(object->transform().rotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace lawn

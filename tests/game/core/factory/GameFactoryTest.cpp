/*
 * Runs the game factory in a booted engine and checks what it spawns, in which order and how it
 * reports the end. The fixture writes templates and a config, boots the service locator, loads the
 * configs and then gives the factory its two providers and a fake camera manager. Spawning is
 * spread over frames, so a test calls Initialize and advances frames before it looks at the map,
 * the camera target and the completion.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/ICameraManager.h"
#include "game/city/Map.h"
#include "game/city/VirtualCamera.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/GameFactory.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "tests/game/core/assets/AssetsTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Hands out one player camera and counts the look-ups.
class FakeCameraManager : public ICameraManager {
public:
    CameraAgent* MainCamera() const override { return nullptr; }
    engine::Camera* UICamera() const override { return nullptr; }
    void SelectVirtualCamera(VirtualCamera*) override {}
    void AddVirtualCamera(VirtualCamera*) override {}
    void SelectVirtualCamera(VirtualCameraId) override {}
    void Initialize(CameraAgent*) override {}
    VirtualCamera* GetVirtualCamera(VirtualCameraId id) const override {
        // Counts only this throwing form of the look-up, not TryGetVirtualCamera. The counter is
        // mutable because the method is const.
        ++lookUps;
        if (id != VirtualCameraId::Player) throw engine::KeyNotFoundError("no such camera");
        return player;
    }
    VirtualCamera* TryGetVirtualCamera(VirtualCameraId id) const override {
        return id == VirtualCameraId::Player ? player : nullptr;
    }

    VirtualCamera* player = nullptr;
    mutable int lookUps = 0;
};

// The real services (a booted locator injects what the spawned roots need), the templates of
// this test, and the factory under test built with the fake camera manager.
class GameFactoryTest : public testing::AssetsFixture {
protected:
    // The order matters: the files are written before Open, the locator is initialised before
    // services are taken from it, and the configs are loaded before GameConfig is asked for.
    GameFactoryTest() {
        WriteTemplate("templates/City", true, R"({"type": "Map"})");
        WriteTemplate("templates/CameraTarget", true, R"({"type": "CameraTargetMover"})");
        // Has neither a Map nor a CameraTargetMover, so it serves as the faulty template for both
        // roles.
        WriteTemplate("templates/Bare", true, R"({"type": "TestPlainPart"})");
        Write("configs/game.json", R"({"type": "GameConfig", "labels": ["configs"], "data": {
            "City": {"$asset": "templates/City"}, "CameraTarget": {"$asset": "templates/CameraTarget"}}})");
        Open(1);

        auto hierarchy = test::BuildServicesHierarchy(engine.sceneManager().GetActiveScene());
        hierarchy.locator->Initialize(hierarchy.machine);
        configs = hierarchy.locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
        cameras.player = engine.sceneManager().GetActiveScene().CreateRoot("Player Camera", false)->AddComponent<VirtualCamera>();
        test::ConstructWith(factory, {hierarchy.locator->GetService<IAssetsProvider>(), configs, &cameras});
    }

    // Gives access to the loaded config itself, so a test can swap a template as long as it does
    // so before Initialize.
    GameConfig& Config() { return *configs->GetConfig<GameConfig>(); }

    testing::TestStorage storage;
    IConfigsProvider* configs = nullptr;
    FakeCameraManager cameras;
    GameFactory factory;
};

TEST_F(GameFactoryTest, SpawnsTheMapThenTheCameraTargetThenCompletes) {
    int completions = 0;
    bool followedAtCompletion = false;
    factory.Initialize([&] {
        ++completions;
        // Evaluated inside the callback, so the camera must already follow the target when
        // completion is reported, not just by the end of the test.
        followedAtCompletion = factory.Map() && factory.CameraTarget() &&
                               cameras.player->FollowTarget() == &factory.CameraTarget()->transform();
    });
    // Initialize returns before anything is spawned; the map appears in the first frame and the
    // camera target only in a later one.
    EXPECT_EQ(factory.Map(), nullptr);

    Frames(1);
    ASSERT_NE(factory.Map(), nullptr);
    EXPECT_EQ(factory.CameraTarget(), nullptr);
    EXPECT_EQ(completions, 0);

    Frames(2);
    ASSERT_NE(factory.CameraTarget(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(followedAtCompletion);
    EXPECT_EQ(cameras.lookUps, 1);
    EXPECT_TRUE(factory.Map()->sceneObject().activeInHierarchy());
}

TEST_F(GameFactoryTest, ACameraTargetTemplateWithoutItsComponentEndsWithAnErrorAndNoCompletion) {
    Config().CameraTarget = engine::AssetReference("templates/Bare");
    bool completed = false;
    factory.Initialize([&] { completed = true; });
    // The successful run completes within three frames, so a fourth leaves room for a late
    // completion to show up.
    Frames(4);
    // The map was spawned before the failing step and is kept; the failure does not undo it.
    EXPECT_NE(factory.Map(), nullptr);
    EXPECT_EQ(factory.CameraTarget(), nullptr);
    EXPECT_FALSE(completed);
    EXPECT_EQ(cameras.player->FollowTarget(), nullptr);
    EXPECT_TRUE(log.Contains("The game factory could not spawn the city", engine::LogLevel::Error));
}

TEST_F(GameFactoryTest, ACityTemplateWithoutAMapLeavesTheMapEmptyAndGoesOn) {
    // Unlike a missing camera target component, a missing map does not end the sequence: the
    // camera target is still spawned and completion is still reported.
    Config().City = engine::AssetReference("templates/Bare");
    bool completed = false;
    factory.Initialize([&] { completed = true; });
    Frames(4);
    EXPECT_EQ(factory.Map(), nullptr);
    EXPECT_NE(factory.CameraTarget(), nullptr);
    EXPECT_TRUE(completed);
}

TEST_F(GameFactoryTest, TheTaskFormSpawnsOnlyTheMap) {
    // This overload takes no callback; the returned task reports the end, which comes without a
    // camera target even after three frames.
    auto task = factory.Initialize();
    Frames(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NE(factory.Map(), nullptr);
    EXPECT_EQ(factory.CameraTarget(), nullptr);
}

}  // namespace
}  // namespace lawn

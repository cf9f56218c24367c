// The shipped booster and lawn-owner content, instantiated through the booted services: the
// templates hold the wired components the code expects.
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/owners/LawnOwner.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/utils/ChildrenRandomActivator.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/progression/boosters/SpeedUpBoosterHandler.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/views/InfoPopup.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Boots the services in a test world, loads the configs and instantiates the templates they refer
// to through the assets provider from the locator. The constructor must finish loading before a
// test reads a template reference. Instantiate then runs frames until the clone is ready, and the
// tests inspect the component references on it.
class BoosterContentTest : public ::testing::Test {
protected:
    BoosterContentTest() {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Initial"));
        hierarchy.locator->Initialize(hierarchy.machine);
        configs = hierarchy.locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
    }
    template <class T>
    T* Instantiate(const engine::AssetReference& reference) {
        auto task = hierarchy.locator->GetService<IAssetsProvider>()->InstantiateAsync<T>(
            reference, InjectionMethod::SceneObjectHierarchy);
        // Allows at most 10 frames of 0.05 s, so half a second of engine time; a task that is
        // already complete runs none.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) world.Engine().RunFrames(1, 0.05);
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // here and null is returned; callers must check for null before using the result.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
};

TEST_F(BoosterContentTest, TheSpeedUpBoxIsATappableBoxWithItsHandlerAndParticles) {
    const BoosterConfig& config = configs->GetConfig<BoostersConfig>()->GetConfig(BoosterId::SpeedUp);
    EXPECT_GT(config.Duration, 0.0f);
    EXPECT_GT(config.Recovery, 0.0f);
    // A factor of exactly 1 would leave the speed unchanged, so it has to be greater.
    EXPECT_GT(config.Multiplier, 1.0f);
    SpeedUpBooster* box = Instantiate<SpeedUpBooster>(config.Template);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->animator.Get(), nullptr);
    // The object holds a layer index while the config holds a bit mask. Layer 10, for example,
    // gives 1 << 10 = 1024, and equality means the mask contains that single layer.
    EXPECT_EQ(1 << box->sceneObject().layer, configs->GetConfig<GameConfig>()->BoostersLayer);
    auto* handler = box->sceneObject().GetComponent<SpeedUpBoosterHandler>();
    ASSERT_NE(handler, nullptr);
    // The handler must refer to the box on its own object, not merely to some box.
    EXPECT_EQ(handler->booster.Get(), box);
    EXPECT_NE(handler->attractableParticlesSystemUI.Get(), nullptr);
}

TEST_F(BoosterContentTest, EveryLawnOwnerHasItsBubbleAndModelVariants) {
    for (const LawnOwnerConfig* config : configs->GetConfig<CharactersConfig>()->LawnOwnersConfigs) {
        // Adds the template's asset GUID to failure messages, which otherwise would not tell which
        // owner in the loop failed.
        SCOPED_TRACE(config->Template.AssetGUID());
        LawnOwner* owner = Instantiate<LawnOwner>(config->Template);
        ASSERT_NE(owner, nullptr);
        // Asserted because the next line dereferences the bubble; a failure here ends the whole
        // test, including the owners still to come.
        ASSERT_NE(owner->textBubble.Get(), nullptr);
        EXPECT_NE(owner->textBubble->text, nullptr);
        ASSERT_NE(owner->View(), nullptr);
        EXPECT_NE(owner->View()->modelShower.Get(), nullptr);
        EXPECT_NE(owner->sceneObject().GetComponentInChildren<ChildrenRandomActivator>(true), nullptr);
        EXPECT_TRUE(owner->View()->Model()->sceneObject().activeSelf());
    }
}

}  // namespace
}  // namespace lawn

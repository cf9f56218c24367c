// The game's own effect and flying-text content, loaded and used through the booted services.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IFlyingItemsSpawner.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "game/ui/flying/FlyingItemWorld.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Builds the services hierarchy in a test world and initialises the locator before asking it for
// anything. The configs are loaded synchronously in the constructor, so the tests can use the
// services without waiting for them.
class EffectsContentTest : public ::testing::Test {
protected:
    EffectsContentTest() {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Initial"));
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
    }
    void Frames(int count) { world.Engine().RunFrames(count, 0.05); }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
};

TEST_F(EffectsContentTest, EveryEffectIsPrewarmedOrCreatedWithItsParticleSystem) {
    auto* effects = hierarchy.locator->GetService<IEffectsFactory>();
    bool ready = false;
    effects->Initialize([&] { ready = true; });
    // The wait is capped at 30 frames, so a prewarm that never ends fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 30 && !ready; ++i) Frames(1);
    ASSERT_TRUE(ready);
    for (EffectsId id : {EffectsId::Fireworks, EffectsId::Smoke, EffectsId::ConfettiBlast, EffectsId::LevelUpBurstBlue}) {
        SCOPED_TRACE(engine::ToString(id));
        auto task = effects->GetEffect(id);
        // The effects the game plays are waiting already; only the unused fireworks are made now.
        EXPECT_EQ(task.IsCompleted(), id != EffectsId::Fireworks);
        // Only the fireworks need this wait; the prewarmed effects have completed tasks and skip
        // the loop.
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        ParticlesEffect* effect = task.Result();
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->ParticleSystem(), nullptr);
        // An effect is handed out inactive, and Play is what places it and wakes it up.
        EXPECT_FALSE(effect->sceneObject().activeSelf());
        effect->Play(engine::Vector3(1, 1, 1));
        // Particles are emitted as frames pass, so the count is read after one.
        Frames(1);
        EXPECT_GT(effect->ParticleSystem()->particleCount(), 0);
    }
}

TEST_F(EffectsContentTest, BothFlyingItemsAreWorldTextsThatPlayOutAndGo) {
    auto* spawner = hierarchy.locator->GetService<IFlyingItemsSpawner>();
    for (FlyingItemId id : {FlyingItemId::CurrencyTextOnly, FlyingItemId::SpeedUpBooster}) {
        SCOPED_TRACE(engine::ToString(id));
        FlyingItem* item = spawner->SpawnFlyingItem(id, engine::Vector3(2, 0, 2), "CLEARED\n+5",
                                                    engine::Color::White(), 1.5f);
        // The spawner returns the base type; the cast proves that the item is the world version
        // and not another kind of flying item.
        ASSERT_NE(dynamic_cast<FlyingItemWorld*>(item), nullptr);
        ASSERT_NE(item->textField.Get(), nullptr);
        EXPECT_EQ(item->textField->text(), "CLEARED\n+5");
        // The Ref turns null when the item is destroyed, whereas the raw pointer would dangle, so
        // only the Ref may be read after the frames.
        engine::Ref<FlyingItem> alive(item);
        // 32 frames of 0.05 s are 1.6 s, by which time the item must have removed itself.
        Frames(32);
        EXPECT_FALSE(alive.Get());
    }
}

}  // namespace
}  // namespace lawn

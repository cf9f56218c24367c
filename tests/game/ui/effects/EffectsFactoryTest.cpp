/*
 * Checks how effects are created from templates, stored per id and handed out as tasks. Initialize
 * prewarms the marked entries one after another and then reports ready; GetEffect returns a stored
 * instance at once or creates it on demand. New instances wait inactive, far from the scene, under
 * one container until Play. Failures surface in two ways: a request faults its task, while a
 * prewarm logs the error and carries on. Tests must add their entries before calling Initialize,
 * and run frames for each template that still has to load.
 */
#include "game/ui/EffectsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/ui/effects/EffectsConfig.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "tests/game/core/assets/AssetsTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

// Hands out the test's effects config, or nothing at all.
class EffectsConfigs : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        // The interface hands out a mutable config from a const method, hence the cast. With
        // present set to false even this type throws, just like an unknown one.
        if (configType == typeid(EffectsConfig) && present) return const_cast<EffectsConfig*>(&effects);
        throw engine::KeyNotFoundError("no such config");
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    EffectsConfig effects;
    bool present = true;
};

// Two component entries joined by a comma, not a complete JSON document. With playOnAwake off,
// activating an instance does not start its particles, so playing can be traced to Play.
constexpr const char* kEffect = R"({"type": "ParticleSystem", "fields": {"playOnAwake": false}}, {"type": "ParticlesEffect"})";

// Templates load one frame after they are asked for, so every creation takes a frame.
class EffectsFactoryTest : public testing::AssetsFixture {
protected:
    EffectsFactoryTest() {
        WriteTemplate("effects/Smoke", true, kEffect);
        WriteTemplate("effects/Confetti", true, kEffect);
        WriteTemplate("effects/Fireworks", true, kEffect);
        // Has particles but no ParticlesEffect, so it loads well and fails only when the factory
        // looks for that component.
        WriteTemplate("effects/Bare", true, R"({"type": "ParticleSystem"})");
        Open(1);
        provider = std::make_unique<AssetsProvider>(*loader);
        factory = engine.sceneManager().GetActiveScene().CreateRoot("Services")->AddComponent<EffectsFactory>();
        test::ConstructWith(*factory, {provider.get(), nullptr, &configs});
    }

    void Entry(EffectsId id, const std::string& effectTemplate, bool prewarm) {
        configs.effects.Configs.Set(id, EffectConfig{engine::AssetReference(effectTemplate), prewarm});
    }
    void Initialize() {
        factory->Initialize([this] {
            ++completions;
            // Sampled inside the callback, to prove that the factory is already ready when it
            // reports and not just afterwards.
            readyAtCompletion = factory->IsReady();
        });
    }
    // Waits a bounded number of frames. A task that is late or faulted fails the expectation and
    // yields null rather than having its result read, so callers must check for null.
    ParticlesEffect* Await(const engine::Task<ParticlesEffect*>& task, int frames = 3) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    // Parked means both inactive and moved to the far position; either one alone does not count.
    static bool IsParked(const ParticlesEffect& effect) {
        return !effect.sceneObject().activeSelf() && effect.transform().position() == Vector3(9999, 9999, 9999);
    }

    EffectsConfigs configs;
    std::unique_ptr<AssetsProvider> provider;
    EffectsFactory* factory = nullptr;
    int completions = 0;
    bool readyAtCompletion = false;
};

TEST_F(EffectsFactoryTest, PrewarmsTheMarkedEffectsOneAfterAnotherThenReportsReadyOnce) {
    Entry(EffectsId::Smoke, "effects/Smoke", true);
    Entry(EffectsId::Fireworks, "effects/Fireworks", false);
    Entry(EffectsId::ConfettiBlast, "effects/Confetti", true);
    Initialize();

    engine::Transform* container = factory->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->sceneObject().name, "Effects");
    // The container lives in the persistent scene, so its effects do not belong to whichever scene
    // is active.
    EXPECT_EQ(container->sceneObject().scene(), &engine.sceneManager().PersistentScene());
    EXPECT_FALSE(factory->IsReady());

    Frames(1);  // the first creation has landed, the second has only just been asked for
    EXPECT_EQ(container->ChildCount(), 1u);
    EXPECT_FALSE(factory->IsReady());
    EXPECT_EQ(completions, 0);

    Frames(1);
    EXPECT_EQ(container->ChildCount(), 2u);
    EXPECT_TRUE(factory->IsReady());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(readyAtCompletion);
    // Extra frames show that the completion is reported once and not on every frame after the
    // prewarm.
    Frames(3);
    EXPECT_EQ(completions, 1);

    // Prewarmed effects are handed out at once; the other one is created on its first request only.
    auto smoke = factory->GetEffect(EffectsId::Smoke);
    ASSERT_TRUE(smoke.IsCompletedSuccessfully());
    // Children are in creation order, and Smoke was the first entry marked for prewarming, so it
    // is child 0. The identity check shows that no second copy was made.
    EXPECT_EQ(&smoke.Result()->transform(), container->GetChild(0));
    auto fireworks = factory->GetEffect(EffectsId::Fireworks);
    EXPECT_FALSE(fireworks.IsCompleted());
    ParticlesEffect* created = Await(fireworks);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(container->ChildCount(), 3u);
    auto again = factory->GetEffect(EffectsId::Fireworks);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.Result(), created);
}

TEST_F(EffectsFactoryTest, WithoutPrewarmEntriesItIsReadyWithinInitialize) {
    Entry(EffectsId::Smoke, "effects/Smoke", false);
    Initialize();
    // No frames are run: with nothing to prewarm, the callback fires inside the call.
    EXPECT_TRUE(factory->IsReady());
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsFactoryTest, AFreshInstanceWaitsParkedAndInactiveUntilItsFirstPlay) {
    // The id and the template are independent, so this id can borrow the Smoke template.
    Entry(EffectsId::LevelUpBurstBlue, "effects/Smoke", false);
    Initialize();
    ParticlesEffect* effect = Await(factory->GetEffect(EffectsId::LevelUpBurstBlue));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(IsParked(*effect));
    EXPECT_EQ(effect->transform().parent(), factory->Container());
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play(Vector3(3, 1, 2));
    EXPECT_TRUE(effect->sceneObject().activeSelf());
    EXPECT_EQ(effect->transform().position(), Vector3(3, 1, 2));
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(EffectsFactoryTest, OverlappingRequestsForOneIdShareTheFirstInstanceAndParkTheOther) {
    Entry(EffectsId::Smoke, "effects/Smoke", false);
    Initialize();
    auto first = factory->GetEffect(EffectsId::Smoke);
    // Asked for before the first template has loaded, so nothing is stored yet and both requests
    // create a copy. The first one stored wins and both tasks return it, which leaves two children
    // in the container but a single result.
    auto second = factory->GetEffect(EffectsId::Smoke);
    ParticlesEffect* a = Await(first);
    ParticlesEffect* b = Await(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    ASSERT_EQ(factory->Container()->ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* copy = factory->Container()->GetChild(i)->sceneObject().GetComponent<ParticlesEffect>();
        ASSERT_NE(copy, nullptr);
        // Both copies are checked, because the spare one must not be left visible in the scene
        // either.
        EXPECT_TRUE(IsParked(*copy));
    }
}

TEST_F(EffectsFactoryTest, ARequestThatCannotBeMetFaultsItsTask) {
    Entry(EffectsId::Smoke, "effects/Bare", false);
    Initialize();

    // No entry exists for this id, so the task is faulted on return without a frame, and reading
    // its result throws the stored error.
    auto missing = factory->GetEffect(EffectsId::ConfettiBlast);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::KeyNotFoundError);

    auto bare = factory->GetEffect(EffectsId::Smoke);
    // The missing component is noticed only after the template has loaded, so this fault needs
    // frames.
    Frames(3);
    ASSERT_TRUE(bare.IsFaulted());
    EXPECT_THROW(bare.Result(), engine::InvalidOperationError);
    EXPECT_TRUE(log.Contains("'effects/Bare' has no ParticlesEffect", engine::LogLevel::Error));
    // Nothing was stored: the next request tries again (and, the template being cached now,
    // fails at once).
    auto retry = factory->GetEffect(EffectsId::Smoke);
    EXPECT_TRUE(retry.IsFaulted());
    retry.Exception();
}

// A start-up must never hang on an effect: what fails is logged, and the prewarm still ends.
TEST_F(EffectsFactoryTest, AFailedPrewarmIsLoggedAndStillEndsReady) {
    Entry(EffectsId::Smoke, "effects/Bare", true);
    // Comes after the failing entry on purpose: it is created only if the prewarm goes on past the
    // error.
    Entry(EffectsId::ConfettiBlast, "effects/Confetti", true);
    Initialize();
    Frames(4);
    EXPECT_TRUE(factory->IsReady());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("The effect Smoke could not be prewarmed", engine::LogLevel::Error));
    // An immediately completed task proves that this effect was stored during the prewarm.
    EXPECT_TRUE(factory->GetEffect(EffectsId::ConfettiBlast).IsCompletedSuccessfully());

    // Now the config lookup itself throws. Initialize logs it and still completes within the call;
    // the counter is reset so that the 1 below belongs to this second run.
    configs.present = false;
    completions = 0;
    Initialize();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("The effects could not be prewarmed", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn

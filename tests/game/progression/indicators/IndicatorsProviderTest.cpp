/*
 * Checks how indicators are created, listed, destroyed and released, using an asset source that
 * completes each request inside the call. A request builds an inactive clone, lets the finder pick
 * the component, activates the clone if one was found and then calls back. That is why a test can
 * use the new indicator as soon as the attach call returns. Destruction is checked through refs
 * after one frame has run, and releases through the recorded asset GUIDs.
 */
#include "game/progression/IndicatorsProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/progression/indicators/IndicatorToChoice.h"
#include "game/progression/indicators/IndicatorsConfig.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace lawn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Instantiations complete at once with a clone made by `build`; releases are recorded.
class ImmediateAssets : public IAssetsProvider {
public:
    // Reports success for any reference and only records its GUID; clones made from it are left
    // alone.
    bool Release(const engine::AssetReference& reference) override {
        released.push_back(reference.AssetGUID());
        return true;
    }
    void ReleaseAll() override {}
    // The overloads the provider is not expected to use throw, so that a change of loading path
    // fails the test loudly instead of passing on an empty result.
    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder,
                                                               InjectionMethod) override {
        throw std::logic_error("not used");
    }
    void InstantiateComponentAsync(const engine::AssetReference& reference, ComponentFinder finder,
                                   std::function<void(engine::Component*)> onComplete, InjectionMethod mode) override {
        modes.push_back(mode);
        engine::SceneObject* clone = build(reference.AssetGUID());
        engine::Component* found = finder(*clone);
        // The clone wakes only when the finder succeeded, and before the callback sees it. The
        // callback runs even with null, which is the input the missing-kind test needs.
        if (found) clone->SetActive(true);
        onComplete(found);
    }
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference&) override {
        throw std::logic_error("not used");
    }
    void LoadObjectAsync(const engine::AssetReference&, std::function<void(engine::Object*)>) override {
        throw std::logic_error("not used");
    }
    void LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) override {
        throw std::logic_error("not used");
    }
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string&) override {
        throw std::logic_error("not used");
    }
    std::vector<engine::Object*> LoadLabelSync(const std::string&) override { return {}; }

    // Must be set before the first request, since calling an empty std::function throws.
    std::function<engine::SceneObject*(const std::string&)> build;
    std::vector<InjectionMethod> modes;
    std::vector<std::string> released;
};

class IndicatorsProviderTest : public ::testing::Test {
protected:
    IndicatorsProviderTest() {
        scene = &world.CreateActiveScene("Main");
        // Quest is mapped to the plain template, whose clone gets no indicator component below;
        // the other two ids yield a usable indicator.
        for (auto [id, guid] : {std::pair{IndicatorId::ToChoice, "indicators/ToChoice"},
                                std::pair{IndicatorId::Home, "indicators/Home"},
                                std::pair{IndicatorId::Quest, "indicators/Plain"}}) {
            config.Configs.Add(id, IndicatorConfig{engine::AssetReference(guid)});
        }
        configs.Add(config);
        assets.build = [this](const std::string& guid) {
            engine::SceneObject* clone = scene->CreateRoot(guid, false);
            if (guid != "indicators/Plain") clone->AddComponent<IndicatorToChoice>();
            return clone;
        };
        // The second dependency is passed as null; the paths tested here run without it.
        test::ConstructWith(provider, {&configs, nullptr, &assets});
    }

    // Returns what the callback received, or null if it was never called. The lambda writes to a
    // local by reference, so this works only because the assets complete before the attach call
    // returns; a later callback would write to a dead variable.
    IndicatorToChoice* Attach(IndicatorId id) {
        IndicatorToChoice* created = nullptr;
        provider.AttachIndicatorToPlayer<IndicatorToChoice>(id, [&](IndicatorToChoice* indicator) { created = indicator; });
        return created;
    }

    engine::LogCapture log;
    test::TestWorld world;
    engine::Scene* scene = nullptr;
    IndicatorsConfig config;
    test::FakeConfigsProvider configs;
    ImmediateAssets assets;
    // Declared last so that it is destroyed first, while the configs, assets and scene it was
    // given still exist.
    IndicatorsProvider provider;
};

TEST_F(IndicatorsProviderTest, AttachedIndicatorsCarryTheirIdAndRemovingTheLastReleasesOnlyItsTemplate) {
    IndicatorToChoice* toChoice = Attach(IndicatorId::ToChoice);
    IndicatorToChoice* home = Attach(IndicatorId::Home);
    ASSERT_NE(toChoice, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(toChoice->Id, IndicatorId::ToChoice);
    EXPECT_EQ(home->Id, IndicatorId::Home);
    EXPECT_THAT(assets.modes, ElementsAre(InjectionMethod::SceneObjectHierarchy, InjectionMethod::SceneObjectHierarchy));
    // The clone stays a root object; attaching does not put it under another transform.
    EXPECT_EQ(toChoice->transform().parent(), nullptr);
    EXPECT_EQ(provider.IndicatorCount(), 2u);

    // A ref is needed because the raw pointer dangles once the indicator is destroyed.
    engine::Ref<IndicatorToChoice> first(toChoice);
    provider.DestroyAndRemoveIndicatorFromPlayer(toChoice);
    // One indicator is still listed at this point, so nothing is released yet. Removing the second
    // empties the list and releases that indicator's own template, and the null call after it must
    // not add another release.
    EXPECT_THAT(assets.released, IsEmpty());
    provider.DestroyAndRemoveIndicatorFromPlayer(home);
    provider.DestroyAndRemoveIndicatorFromPlayer(nullptr);
    world.Engine().RunFrames(1);
    EXPECT_THAT(assets.released, ElementsAre("indicators/Home"));
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(provider.IndicatorCount(), 0u);
}

TEST_F(IndicatorsProviderTest, ClearDestroysEveryIndicatorAndReleasesNothing) {
    engine::Ref<IndicatorToChoice> a(Attach(IndicatorId::ToChoice));
    // The same id may be attached twice; both indicators are listed and both must go with Clear.
    engine::Ref<IndicatorToChoice> b(Attach(IndicatorId::ToChoice));
    provider.Clear();
    world.Engine().RunFrames(1);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(provider.IndicatorCount(), 0u);
    EXPECT_THAT(assets.released, IsEmpty());
}

// A template without the requested kind must not hand the caller a null indicator.
TEST_F(IndicatorsProviderTest, ATemplateWithoutTheRequestedIndicatorIsReportedAndNotListed) {
    // The finder returns null for the plain template, so the provider has to log the problem and
    // leave the caller's callback alone.
    bool called = false;
    provider.AttachIndicatorToPlayer<IndicatorToChoice>(IndicatorId::Quest, [&](IndicatorToChoice*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(provider.IndicatorCount(), 0u);
    EXPECT_TRUE(log.Contains("has no indicator of the requested kind"));
}

}  // namespace
}  // namespace lawn

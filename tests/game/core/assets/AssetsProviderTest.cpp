/*
 * Checks how AssetsProvider loads, caches, releases and instantiates assets, together with the
 * scene and locator look-ups and the bit mask helper beside it. The fixture writes small JSON
 * templates first; each test then calls Open, which builds the database and installs the loader
 * over them. Open's argument is the load latency in frames: with 0 a request finishes inside the
 * call, with more the test has to run frames before it looks at results. InjectionProbe components
 * record when Construct ran relative to activation and Awake, which is how the instantiation tests
 * see the order of steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/object/SceneObject.h"
#include "game/core/assets/AssetsExtensions.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/assets/BitMaskExtensions.h"
#include "game/core/configs/GameConfig.h"
#include "tests/game/core/assets/AssetsTestSupport.h"

namespace lawn {
namespace {

using State = AssetsProvider::AssetState;
using testing::InjectionProbe;

const engine::AssetReference Thing{"templates/Thing"};

class AssetsProviderTest : public testing::AssetsFixture {
protected:
    // The files are written here because the tests open the database afterwards. Each template's
    // id is also the name of its root object, which a later look-up by name relies on.
    AssetsProviderTest() {
        WriteTemplate("templates/Thing", true, R"({"type": "TestInjectionProbe"})");
        WriteTemplate("templates/Hidden", false, R"({"type": "TestInjectionProbe"})");
        WriteTemplate("templates/Bare", true, R"({"type": "TestPlainPart"})");
        WriteTemplate("templates/Needy", true, R"({"type": "TestNeedsTime"})");
        Write("configs/game.json", R"({"type": "GameConfig", "labels": ["configs"], "data": {"BuildingsLayer": 256}})");
        // Exists on disk but cannot be parsed, unlike templates/Missing, which has no file at all.
        // The failure test needs both cases.
        Write("broken.json", "{ not json");
    }

    // As a member of the derived class it is destroyed before the loader and database held by the
    // base fixture.
    AssetsProvider provider;
};

TEST_F(AssetsProviderTest, ACachedReferenceIsServedAtOnce) {
    Open(1);
    engine::Object* first = nullptr;
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject* asset) { first = asset; });
    // With a latency of one frame the callback must not run inside Load; the reference is Loading
    // until the frame passes.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(provider.StateOf(Thing), State::Loading);
    Frames(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(provider.StateOf(Thing), State::Loaded);

    engine::Object* second = nullptr;
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject* asset) { second = asset; });
    // No frame runs between the request and this check, so a cached asset has to reach the
    // callback before Load returns.
    EXPECT_EQ(second, first);
    auto task = provider.Load<engine::SceneObject>(Thing);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), first);
    // Three requests were served, yet the loader counts one reference: the provider holds a single
    // one and answers later requests from its cache.
    EXPECT_EQ(loader->ReferenceCount(Thing.AssetGUID()), 1);
}

TEST_F(AssetsProviderTest, RequestsDuringALoadJoinIt) {
    Open(2);
    std::vector<engine::Object*> received;
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject* asset) { received.push_back(asset); });
    // The task form is placed between two callback requests to show that both forms wait on the
    // same pending load.
    auto task = provider.Load<engine::SceneObject>(Thing);
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject* asset) { received.push_back(asset); });
    EXPECT_EQ(loader->ReferenceCount(Thing.AssetGUID()), 1);

    // One frame more than the latency of 2, so every waiter has been served by the time the
    // results are read.
    Frames(3);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0], nullptr);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(task.Result(), received[0]);
}

TEST_F(AssetsProviderTest, ReleaseWhileLoadingIsRefusedAndTheLoadIsCachedAnyway) {
    Open(1);
    bool loaded = false;
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject*) { loaded = true; });
    // Release returns false for a pending load and does not cancel it: the callback still runs and
    // the asset ends up Loaded.
    EXPECT_FALSE(provider.Release(Thing));
    Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(provider.StateOf(Thing), State::Loaded);
}

TEST_F(AssetsProviderTest, AfterReleaseTheNextRequestLoadsAgain) {
    Open(1);
    provider.Load<engine::SceneObject>(Thing, [](engine::SceneObject*) {});
    Frames(1);
    EXPECT_TRUE(provider.Release(Thing));
    EXPECT_EQ(provider.StateOf(Thing), State::Absent);
    // Releasing the provider's one reference also unloads the asset from the loader, so nothing is
    // left to serve the next request at once.
    EXPECT_FALSE(loader->IsLoaded(Thing.AssetGUID()));
    // A second Release finds the reference Absent and returns false, so a repeated call takes no
    // further reference away.
    EXPECT_FALSE(provider.Release(Thing));

    bool again = false;
    provider.Load<engine::SceneObject>(Thing, [&](engine::SceneObject* asset) { again = asset != nullptr; });
    // Waiting for a frame again shows that this is a real load and not a leftover cache entry.
    EXPECT_FALSE(again);
    EXPECT_EQ(provider.StateOf(Thing), State::Loading);
    Frames(1);
    EXPECT_TRUE(again);
}

TEST_F(AssetsProviderTest, AFailedLoadFailsEveryWaiterAndIsNotCached) {
    Open(1);
    const engine::AssetReference missing{"templates/Missing"};
    bool called = false;
    provider.Load<engine::SceneObject>(missing, [&](engine::SceneObject*) { called = true; });
    auto joined = provider.Load<engine::SceneObject>(missing);
    // An instantiation also waits on the load of its template, so a missing template faults its
    // task too.
    auto spawned = provider.InstantiateAsync<InjectionProbe>(missing, InjectionMethod::SceneObjectHierarchy);
    Frames(1);
    // The two forms report failure differently: the callback is not called at all, while a task
    // becomes faulted. A caller using callbacks gets no sign of the failure through them.
    EXPECT_FALSE(called);
    EXPECT_TRUE(joined.IsFaulted());
    EXPECT_TRUE(spawned.IsFaulted());
    EXPECT_EQ(provider.StateOf(missing), State::Absent);

    provider.Load<engine::SceneObject>(engine::AssetReference{"broken"}, [&](engine::SceneObject*) { called = true; });
    // The broken file is accepted as a load like any other; its failure shows only after the
    // frame, when the state falls back to Absent.
    EXPECT_EQ(provider.StateOf(engine::AssetReference{"broken"}), State::Loading);
    Frames(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(provider.StateOf(engine::AssetReference{"broken"}), State::Absent);
}

TEST_F(AssetsProviderTest, AnAssetOfAnotherTypeReadsAsNull) {
    Open(0);
    bool called = false;
    // A marker that is not null and is never dereferenced. The final null can then only have been
    // written by the callback, not left over from initialisation.
    GameConfig* asConfig = reinterpret_cast<GameConfig*>(1);
    provider.Load<GameConfig>(Thing, [&](GameConfig* config) {
        called = true;
        asConfig = config;
    });
    // A wrong type is not a failed load: the callback does run, with null, so callers have to
    // check the pointer.
    EXPECT_TRUE(called);
    EXPECT_EQ(asConfig, nullptr);
}

TEST_F(AssetsProviderTest, InstantiatedCopiesAreInjectedBeforeTheyComeAlive) {
    Open(1);
    auto task = provider.InstantiateAsync<InjectionProbe>(Thing, InjectionMethod::SceneObjectHierarchy);
    Frames(2);
    InjectionProbe* copy = task.Result();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->constructs, 1);
    // Injection comes before activation: Construct sees an inactive object whose Awake has not
    // run, although the template itself is active. Components may therefore use injected services
    // in Awake.
    EXPECT_FALSE(copy->liveWhenConstructed);
    EXPECT_FALSE(copy->awokenBeforeConstruct);
    EXPECT_TRUE(copy->awoken);
    EXPECT_TRUE(copy->sceneObject().activeSelf());

    auto* templateRoot = loader->LoadSync(Thing.AssetGUID()).ResultAs<engine::SceneObject>();
    // The template must still be active after the copy was made inactive for injection; otherwise
    // later copies would come out inactive.
    EXPECT_TRUE(templateRoot->activeSelf());
    EXPECT_NE(&copy->sceneObject(), templateRoot);
}

TEST_F(AssetsProviderTest, AnInactiveTemplateGivesAnInactiveInjectedCopy) {
    Open(0);
    InjectionProbe* copy = nullptr;
    provider.InstantiateAsync<InjectionProbe>(engine::AssetReference{"templates/Hidden"},
                                              [&](InjectionProbe* probe) { copy = probe; },
                                              InjectionMethod::SceneObjectHierarchy);
    ASSERT_NE(copy, nullptr);
    // Injection does not depend on activation: the copy of a hidden template is constructed once,
    // but stays inactive, so its Awake does not run.
    EXPECT_EQ(copy->constructs, 1);
    EXPECT_FALSE(copy->sceneObject().activeSelf());
    EXPECT_FALSE(copy->awoken);
    auto* templateRoot = loader->LoadSync("templates/Hidden").ResultAs<engine::SceneObject>();
    EXPECT_FALSE(templateRoot->activeSelf());
}

TEST_F(AssetsProviderTest, ATemplateWithoutTheComponentLeavesAnInactiveCloneAndGivesNull) {
    Open(0);
    bool called = false;
    InjectionProbe* result = reinterpret_cast<InjectionProbe*>(1);
    provider.InstantiateAsync<InjectionProbe>(engine::AssetReference{"templates/Bare"},
                                              [&](InjectionProbe* probe) {
                                                  called = true;
                                                  result = probe;
                                              },
                                              InjectionMethod::SceneObjectHierarchy);
    // The missing component is reported by calling back with null, unlike a failed load, where no
    // call comes.
    EXPECT_TRUE(called);
    EXPECT_EQ(result, nullptr);
    // The clone is made before the component is looked for, so it remains in the scene under the
    // template's name. It is inactive, and the caller is not handed a pointer to it.
    auto* clone = engine.sceneManager().GetActiveScene().FindRoot("templates/Bare");
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(loader->LoadSync("templates/Bare").ResultAs<engine::SceneObject>()->activeSelf());
}

TEST_F(AssetsProviderTest, AFailedInjectionStillRestoresTheTemplate) {
    Open(0);
    bool called = false;
    // NeedsTime asks for an ITimeController and no service locator is set up here, so its
    // Construct cannot be supplied and the instantiation fails.
    provider.InstantiateAsync<testing::NeedsTime>(engine::AssetReference{"templates/Needy"},
                                                  [&](testing::NeedsTime*) { called = true; },
                                                  InjectionMethod::SceneObjectHierarchy);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("Failed to instantiate 'templates/Needy'", engine::LogLevel::Error));
    // The template's active state has to be put back on the failing path as well, as the cached
    // object is the one later copies are made from.
    EXPECT_TRUE(loader->LoadSync("templates/Needy").ResultAs<engine::SceneObject>()->activeSelf());
}

TEST_F(AssetsProviderTest, InstantiatingATemplateAtHandInjectsTheWholeCopy) {
    Open(0);
    auto& scene = engine.sceneManager().GetActiveScene();
    auto* original = scene.CreateRoot("Original");
    original->AddComponent<InjectionProbe>();
    // The child is inactive, so it tests that hierarchy injection reaches inactive objects too.
    // The search below passes true for the same reason.
    original->CreateChild("Child", false)->AddComponent<InjectionProbe>();

    auto* copy = AssetsExtensions::Instantiate(original, InjectionMethod::SceneObjectHierarchy);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(original->activeSelf());
    EXPECT_TRUE(copy->activeSelf());
    auto probes = copy->GetComponentsInChildren<InjectionProbe>(true);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->constructs, 1);
    EXPECT_EQ(probes[1]->constructs, 1);
    EXPECT_FALSE(probes[0]->liveWhenConstructed);

    auto* component = original->GetComponent<InjectionProbe>();
    // Instantiating from a component returns the matching component of the clone, and the clone's
    // object is placed under the given parent.
    auto* componentCopy = AssetsProvider::Instantiate(component, &copy->transform(), InjectionMethod::Class);
    ASSERT_NE(componentCopy, nullptr);
    EXPECT_EQ(componentCopy->constructs, 1);
    EXPECT_EQ(componentCopy->sceneObject().parent(), copy);
}

TEST_F(AssetsProviderTest, LabelLoads) {
    Open(1);
    // The synchronous form returns its result without a frame, even though the loader has a
    // latency of 1.
    auto configs = provider.LoadSync<GameConfig>("configs");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0]->BuildingsLayer, 256);

    EXPECT_TRUE(provider.LoadSync<GameConfig>("nothing").empty());
    EXPECT_TRUE(log.Contains("Failed to load assets with label: nothing", engine::LogLevel::Error));

    bool failedWithNull = false;
    // For a label, failure does reach the callback, as a null pointer to the list, whereas the
    // load of a single reference leaves its callback uncalled.
    provider.Load<GameConfig>(std::string("nothing"), [&](const std::vector<GameConfig*>* assets) { failedWithNull = !assets; });
    auto viaTask = provider.Load<GameConfig>(std::string("configs"));
    Frames(2);
    EXPECT_TRUE(failedWithNull);
    ASSERT_EQ(viaTask.Result().size(), 1u);
    // Both label loads give the same object, not two copies of the config.
    EXPECT_EQ(viaTask.Result()[0], configs[0]);
}

TEST_F(AssetsProviderTest, LookUps) {
    Open(0);
    auto& scene = engine.sceneManager().GetActiveScene();
    scene.CreateRoot("First")->AddComponent<testing::PlainPart>();
    auto* wanted = scene.CreateRoot("Second")->AddComponent<InjectionProbe>();
    scene.CreateRoot("Third")->AddComponent<InjectionProbe>();
    // Roots are searched in order: First lacks the component, Second and Third have it, and the
    // earlier one wins.
    EXPECT_EQ(AssetsExtensions::GetComponentInTopChildren<InjectionProbe>(scene), wanted);
    EXPECT_EQ(AssetsExtensions::GetComponentInTopChildren<testing::NeedsTime>(scene), nullptr);

    const engine::AssetEntry* locator = nullptr;
    EXPECT_TRUE(AssetsExtensions::TryGetResourceLocator<GameConfig>("configs/game", locator));
    EXPECT_NE(locator, nullptr);
    // A base class of the asset's type matches as well, so a config is also found as a
    // ScriptableObject but not as a SceneObject.
    EXPECT_TRUE(AssetsExtensions::TryGetResourceLocator<engine::ScriptableObject>("configs/game", locator));
    EXPECT_FALSE(AssetsExtensions::TryGetResourceLocator<engine::SceneObject>("configs/game", locator));
    // A failed look-up overwrites the pointer left by the successful one before it, so no stale
    // locator remains.
    EXPECT_EQ(locator, nullptr);
    EXPECT_FALSE(AssetsExtensions::TryGetResourceLocator<GameConfig>("", locator));
    EXPECT_TRUE(AssetsExtensions::IsAssetRefExists(Thing));
    EXPECT_FALSE(AssetsExtensions::IsAssetRefExists(engine::AssetReference{"templates/Missing"}));
}

TEST(BitMaskExtensionsTest, MoreThanOneBit) {
    struct Case {
        int mask;
        bool expected;
    };
    // The sign bit counts like any other: 0x80000000 alone is one bit and gives false, 0x80000001
    // is two and gives true. Zero has no bit set and gives false.
    for (auto [mask, expected] : {Case{0, false}, Case{1, false}, Case{256, false}, Case{3, true}, Case{-1, true},
                                  Case{static_cast<int>(0x80000000u), false}, Case{static_cast<int>(0x80000001u), true}})
        EXPECT_EQ(BitMaskExtensions::IsMoreThatOneBitSet(mask), expected) << mask;
}

}  // namespace
}  // namespace lawn

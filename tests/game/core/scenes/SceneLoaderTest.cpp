/*
 * Runs the scene loader against a small test world and checks what callers see of a load:
 * progress, waking, injection, completion and failure. A scene builder puts one probe into each
 * scene it builds, and the probe and the load callbacks append to one shared event list, so a test
 * compares a whole load as a sequence of strings. The loader gets its coroutine runner from an
 * object in the persistent scene, which lets a load carry on while the active scene is replaced.
 * The same runner and an update provider beside it are also tested directly. Loads advance only
 * when a test runs frames.
 */
#include "game/core/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/core/scenes/UpdateProvider.h"
#include "game/core/services/Injection.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Shared at file scope because the probes are created by the scene builder and have no link to the
// fixture. SetUp empties it so that no test sees an earlier one's events.
std::vector<std::string> events;

// Placed in every scene the test builder makes: tells when it woke and when it was injected.
class TestSceneProbe : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TestSceneProbe>& type) {
        type.Base<engine::Component>();
        // Construct is private, but its address can be taken here because DescribeType is a member
        // of the same class.
        DescribeConstruct(type, &TestSceneProbe::Construct);
    }

protected:
    void Awake() override { events.push_back("awake " + sceneObject().name); }

private:
    void Construct() { events.push_back("construct " + sceneObject().name); }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TypeRegistry::Instance().Describe<TestSceneProbe>("TestSceneProbe");
        auto& scenes = world.Engine().sceneManager();
        scenes.SetSceneBuilder([](engine::Scene& scene) {
            // Stands in for a load that fails: the throw comes from inside the build, before any
            // object exists.
            if (scene.name == "Broken") throw engine::InvalidOperationError("no such scene data");
            scene.CreateRoot(scene.name + " root")->AddComponent<TestSceneProbe>();
        });
        // The runner lives in the persistent scene because an object of the active scene would go
        // away with the load it is driving.
        auto* persistent = scenes.PersistentScene().CreateRoot("Runner");
        runner = persistent->AddComponent<CoroutineRunner>();
        updates = persistent->AddComponent<UpdateProvider>();
        test::ConstructWith(loader, {runner});
        events.clear();
    }

    // onLoading and onLoaded as events.
    void Load(const std::string& name) {
        loader.LoadSceneAsync(
            name, [](float progress) { events.push_back("loading " + std::to_string(progress).substr(0, 4)); },
            [] { events.push_back("loaded"); });
    }

    test::TestWorld world;
    CoroutineRunner* runner = nullptr;
    UpdateProvider* updates = nullptr;
    SceneLoader loader;
};

using Events = std::vector<std::string>;

TEST_F(SceneLoaderTest, TheActiveSceneIsReportedLoadedAtOnceWithoutInjection) {
    world.CreateActiveScene("Here").CreateRoot("Here root")->AddComponent<TestSceneProbe>();
    // Drops the probe's own awake event, so that only what the load causes is compared.
    events.clear();
    Load("Here");
    EXPECT_EQ(events, Events{"loaded"});
    // The extra frames show that no second report or late injection follows.
    world.Engine().RunFrames(2);
    EXPECT_EQ(events, Events{"loaded"});
}

// Progress is reported every frame after the first, the completing one included; the new
// scene's objects wake with the load and are injected just before it is reported loaded.
TEST_F(SceneLoaderTest, ALoadOverSeveralFramesReportsProgressThenInjectsThenCompletes) {
    // Spreads the load over several frames, so that there are intermediate progress values to see.
    world.Engine().sceneManager().SetLoadLatencyFrames(3);
    Load("Next");
    EXPECT_TRUE(events.empty());
    world.Engine().RunFrames(5);
    EXPECT_EQ(events, (Events{"loading 0.30", "loading 0.60", "awake Next root", "loading 1.00", "construct Next root",
                              "loaded"}));
    EXPECT_EQ(loader.GetActiveScene().name, "Next");
    EXPECT_FALSE(loader.IsMainSceneLoaded());
}

TEST_F(SceneLoaderTest, TheInitialAndMainShortcutsLoadThoseScenes) {
    loader.LoadMainSceneAsync(nullptr, [] { events.push_back("main loaded"); });
    world.Engine().RunFrames(2);
    EXPECT_TRUE(loader.IsMainSceneLoaded());
    loader.LoadInitialSceneAsync(nullptr, nullptr);  // either callback may be empty
    world.Engine().RunFrames(2);
    EXPECT_TRUE(loader.IsInitialSceneLoaded());
    // The Initial scene wakes and is injected although its load has no callbacks; only a loaded
    // entry is absent.
    EXPECT_EQ(events, (Events{"awake Main root", "construct Main root", "main loaded", "awake Initial root",
                              "construct Initial root"}));
}

TEST_F(SceneLoaderTest, AFailedLoadIsNeverReportedLoaded) {
    engine::LogCapture logged;
    Load("Broken");
    world.Engine().RunFrames(3);
    // Progress entries are allowed here, so the loop rules out just the completion event and does
    // not expect an empty list.
    for (auto& event : events) EXPECT_NE(event, "loaded");
    EXPECT_TRUE(logged.Contains("Scene 'Broken' failed to load", engine::LogLevel::Error));
}

TEST_F(SceneLoaderTest, RunnerRoutinesOutliveSceneLoadsAndStopByHandle) {
    int steps = 0;
    // The counter comes in as a parameter because parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object and are lost if that goes first.
    auto counting = [](int* count) -> engine::Routine {
        while (true) {
            ++*count;
            co_await engine::NextFrame{};
        }
    };
    auto handle = runner->StartCoroutine(counting(&steps));
    EXPECT_EQ(steps, 1);  // the first step runs inside StartCoroutine
    Load("Next");
    world.Engine().RunFrames(3);
    // One step from StartCoroutine and one for each of the three frames, across the scene change.
    EXPECT_EQ(steps, 4);
    runner->StopCoroutine(handle);
    world.Engine().RunFrames(2);
    EXPECT_EQ(steps, 4);
}

TEST_F(SceneLoaderTest, TheUpdateProviderTicksEachSubscriberOncePerFrame) {
    world.Engine().RunFrames(1);  // nothing subscribed: nothing to do
    int ticks = 0;
    auto key = updates->OnUpdate().Add([&] { ++ticks; });
    world.Engine().RunFrames(3);
    EXPECT_EQ(ticks, 3);
    // The key returned by Add identifies the subscriber. Removing it also ends the use of ticks, a
    // local captured by reference.
    updates->OnUpdate().Remove(key);
    world.Engine().RunFrames(1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace lawn

/*
 * Checks how scenes are loaded, replaced and kept, by running frames and comparing the callback
 * lines in the journal. The builder set in SetUp fills a new scene with one probe, or throws for
 * the name "Broken". Asynchronous loads return an operation whose progress and outcome are read
 * after frames have run, while the direct LoadScene needs no frame. Objects that have to survive a
 * load are moved to the persistent scene beforehand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/object/Ref.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

class SceneManagerTest : public RuntimeTest {
protected:
    SceneManager& scenes() { return engine.sceneManager(); }
    void SetUp() override {
        scenes().SetSceneBuilder([this](Scene& scene) {
            if (scene.name == "Broken") throw std::runtime_error("no such scene data");
            SceneObject* root = scene.CreateRoot(scene.name + "Root");
            root->AddComponent<Probe>(journal, scene.name);
            // Written while the scene is still being built, so its place relative to Awake and to
            // the old scenes' OnDestroy shows when each stage happens.
            journal.Add("built " + scene.name);
        });
    }
};

TEST_F(SceneManagerTest, ASingleModeLoadReplacesEverySceneButThePersistentOneOnALaterFrame) {
    SceneObject* old = scene().CreateRoot("Old");
    AddProbe(old, "Old");
    SceneObject* kept = scene().CreateRoot("Kept");
    AddProbe(kept, "Kept");
    scenes().DontDestroyOnLoad(kept);
    Scene& extra = scenes().CreateScene("Extra");
    AddProbe(extra.CreateRoot("ExtraRoot"), "Extra");
    // The raw pointer can't be asked once the object is destroyed; the Ref can, and turns false.
    Ref<SceneObject> oldRef(old);
    Frame();
    journal.Take();

    scenes().SetLoadLatencyFrames(3);
    auto operation = scenes().LoadSceneAsync("Main");
    EXPECT_FALSE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 0.0f);
    std::vector<float> progress;
    while (!operation->isDone) {
        engine.Frame(1.0 / 60.0);
        progress.push_back(operation->progress);
        // The match takes LateUpdate lines too. What is left is the order of the load itself:
        // build first, then tear down the old scenes, then wake the new one.
        std::erase_if(journal.lines, [](const std::string& l) { return l.find("Update") != std::string::npos; });
    }
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{0.3f, 0.6f, 1.0f}));
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(scenes().GetActiveScene().name, "Main");
    ASSERT_EQ(scenes().LoadedScenes().size(), 2u);  // Main and the persistent scene
    EXPECT_EQ(kept->scene(), &scenes().PersistentScene());
    EXPECT_EQ(journal.Take(), (Lines{"built Main", "Old.OnDisable", "Old.OnDestroy", "Extra.OnDisable",
                                     "Extra.OnDestroy", "Main.Awake", "Main.OnEnable"}));
}

TEST_F(SceneManagerTest, AWaitingRoutineSeesTheLoadBeforeAnyStartOfTheNewObjects) {
    Component* runner = scene().CreateRoot("Runner")->AddComponent<Probe>(journal, "Runner");
    // The load would otherwise destroy the runner together with the routine that is waiting for
    // it.
    scenes().DontDestroyOnLoad(&runner->sceneObject());
    Frame();
    journal.Take();
    runner->StartCoroutine([](Journal* j, SceneManager* sm) -> Routine {
        auto op = sm->LoadSceneAsync("Main");
        while (!op->isDone) {
            co_await NextFrame{};
            j->Add("progress " + std::to_string(op->progress));
        }
        j->Add("inject " + sm->GetActiveScene().name);
    }(&journal, &scenes()));
    Frame();
    Frame();
    // The list spans two frames. In the first, the scene is built and woken before the waiting
    // routine resumes, so the routine can act between the new objects' OnEnable and their Start,
    // which comes in the second.
    EXPECT_EQ(journal.Take(),
              (Lines{"Runner.Update", "built Main", "Main.Awake", "Main.OnEnable", "progress 1.000000", "inject Main",
                     "Runner.LateUpdate", "Main.Start", "Runner.Update", "Main.Update", "Runner.LateUpdate",
                     "Main.LateUpdate"}));
}

TEST_F(SceneManagerTest, AFailingBuilderKeepsTheLoadedScenesAndReportsTheFailure) {
    SceneObject* old = scene().CreateRoot("Old");
    auto operation = scenes().LoadSceneAsync("Broken");
    bool completed = false;
    operation->completed.Add([&] { completed = true; });
    Frame();
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(operation->failed);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(old->IsAlive());
    EXPECT_EQ(scenes().GetActiveScene().name, "");
    EXPECT_TRUE(log.Contains("Scene 'Broken' could not be loaded: no such scene data", LogLevel::Error));
    // The asynchronous load reports a failed build through its operation, done and failed
    // together. The direct call has no operation to report on and throws instead.
    EXPECT_THROW(scenes().LoadScene("Broken"), InvalidOperationError);
}

TEST_F(SceneManagerTest, ZeroLatencyLoadsInTheNextRoutinePhaseAndLoadSceneAtOnce) {
    scenes().SetLoadLatencyFrames(0);
    auto operation = scenes().LoadSceneAsync("Quick");
    // Zero latency still doesn't load inside the call; it takes the next frame.
    EXPECT_FALSE(operation->isDone);
    Frame();
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(scenes().GetActiveScene().name, "Quick");

    Scene& now = scenes().LoadScene("Now");
    EXPECT_EQ(&scenes().GetActiveScene(), &now);
    EXPECT_TRUE(now.isLoaded());
    EXPECT_EQ(now.RootCount(), 1u);
    EXPECT_THROW(scenes().SetLoadLatencyFrames(-1), ArgumentOutOfRangeError);
}

TEST_F(SceneManagerTest, OnlyRootsBecomePersistent) {
    SceneObject* root = scene().CreateRoot("Root");
    SceneObject* child = root->CreateChild("Child");
    scenes().DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root objects: 'Child'", LogLevel::Warning));
    EXPECT_EQ(child->scene(), &scene());
    scenes().DontDestroyOnLoad(root);
    // Moving a root takes its children along.
    EXPECT_EQ(child->scene(), &scenes().PersistentScene());
    EXPECT_EQ(scenes().GetSceneByName("DontDestroyOnLoad"), &scenes().PersistentScene());
}

TEST_F(SceneManagerTest, AnAwakeMayStartTheNextLoad) {
    scenes().SetSceneBuilder([this](Scene& s) {
        // The hook can be set after AddComponent because Awake waits until the builder has
        // returned.
        Probe* probe = s.CreateRoot("Boot")->AddComponent<Probe>(journal, s.name);
        if (s.name == "First")
            probe->onAwake = [this](Probe&) { scenes().LoadSceneAsync("Second"); };
    });
    scenes().LoadScene("First");
    engine.RunFrames(2);
    EXPECT_EQ(scenes().GetActiveScene().name, "Second");
}

}  // namespace
}  // namespace engine::testing

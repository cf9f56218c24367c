/*
 * Checks the engine's lifetime and its frame loop: one engine at a time, the order of the phases
 * within a frame, work posted to the next frame, hooks and the clock. Components and callbacks
 * write lines into a journal, and the tests compare those lines with the exact order expected.
 * Taking the lines also empties the journal, so tests take once to discard the start-up lines
 * before the part they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

TEST(EngineLifetimeTest, EnginesComeAndGoOneAtATimeAndShutdownRunsTheDestroyCallbacks) {
    LogCapture log;
    Journal journal;
    // Repeating the cycle shows that a destroyed engine leaves nothing behind that would stop the
    // next one.
    for (int run = 0; run < 3; ++run) {
        auto engine = std::make_unique<Engine>();
        EXPECT_EQ(&Engine::Current(), engine.get());
        EXPECT_THROW(Engine second, InvalidOperationError);
        Scene& scene = engine->sceneManager().GetActiveScene();
        SceneObject* kept = scene.CreateRoot("Kept");
        kept->AddComponent<Probe>(journal, "Kept");
        // The kept object is outside the scene's own objects, so at shutdown its callbacks come
        // after those of the plain one.
        engine->sceneManager().DontDestroyOnLoad(kept);
        scene.CreateRoot("Plain")->AddComponent<Probe>(journal, "Plain");
        engine->RunFrames(2);
        journal.Take();
        engine.reset();
        EXPECT_EQ(journal.Take(), (Lines{"Plain.OnDisable", "Plain.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"}));
        EXPECT_EQ(Engine::TryCurrent(), nullptr);
    }
    EXPECT_THROW(Engine::Current(), InvalidOperationError);
}

class EngineTest : public RuntimeTest {};

TEST_F(EngineTest, FramePhasesRunInOrder) {
    SceneObject* root = scene().CreateRoot("Root");
    Probe* probe = AddProbe(root, "P");
    Frame();
    journal.Take();
    // Each hook writes the number of its phase, so the journal shows where the engine's own work
    // falls between the phases.
    for (auto phase : {FramePhase::Render, FramePhase::Deliver, FramePhase::Input, FramePhase::Update,
                       FramePhase::Routines, FramePhase::LateUpdate, FramePhase::Tweens, FramePhase::Gpu,
                       FramePhase::Destroy})
        engine.AddFrameHook(phase, [this, phase] { journal.Add("hook" + std::to_string(static_cast<int>(phase))); });
    engine.Post([this] { journal.Add("posted"); });
    engine.OnUpdate.Add([this] { journal.Add("OnUpdate"); });
    probe->onUpdate = [this](Probe& p) {
        // The journal comes in as a parameter because a coroutine keeps its parameters, while
        // captures would die with this temporary lambda, before the routine resumes.
        p.StartCoroutine([](Journal* j) -> Routine {
            co_await NextFrame{};
            j->Add("routine");
        }(&journal));
        // Destruction waits for the Destroy phase, so P.LateUpdate still runs in this frame and
        // P.OnDisable comes only after hook7.
        Destroy(&p);
        p.onUpdate = nullptr;
    };
    Frame();
    Frame();
    EXPECT_EQ(journal.Take(),
              (Lines{"hook1", "posted", "hook2", "P.Update", "OnUpdate", "hook3", "hook4", "P.LateUpdate", "hook5",
                     "hook6", "hook7", "P.OnDisable", "P.OnDestroy", "hook8", "hook9",
                     // the routine died with its component
                     "hook1", "hook2", "OnUpdate", "hook3", "hook4", "hook5", "hook6", "hook7", "hook8", "hook9"}));
}

TEST_F(EngineTest, PostedWorkRunsInOrderIncludingWorkPostedMeanwhileAndFailuresAreLogged) {
    engine.Post([this] {
        journal.Add("a");
        // Posted while the queue is being worked off: it goes behind "b" but still runs in the
        // same frame. The exception in between is logged and does not hold up the rest.
        engine.Post([this] { journal.Add("c"); });
    });
    engine.Post([] { throw std::runtime_error("posted failure"); });
    engine.Post([this] { journal.Add("b"); });
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a", "b", "c"}));
    EXPECT_TRUE(log.Contains("posted failure", LogLevel::Error));
}

TEST_F(EngineTest, HooksCanBeRemovedEvenFromInsideAHook) {
    int calls = 0;
    Engine::HookId second = 0;
    engine.AddFrameHook(FramePhase::Input, [&] {
        // The first hook removes the second before its turn in the very first frame, so two frames
        // give 1 + 1 = 2. A single run of the second would add 100. In the second frame the id is
        // already gone, and removing it again must do no harm.
        ++calls;
        engine.RemoveFrameHook(second);
    });
    second = engine.AddFrameHook(FramePhase::Input, [&] { calls += 100; });
    engine.RunFrames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineTest, RunForAndTimeFollowTheSteps) {
    // 1.0 / 0.25 gives four frames. A quarter is exact in binary, so the steps add up to exactly
    // 1.0.
    engine.RunFor(1.0, 0.25);
    EXPECT_EQ(engine.time().frameCount(), 4);
    EXPECT_DOUBLE_EQ(engine.time().realtimeSinceStartupAsDouble(), 1.0);
    EXPECT_THROW(engine.Frame(-1.0), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine::testing

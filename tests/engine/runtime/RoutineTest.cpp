#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Task.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

// Notes when the routine's frame (and so its locals) goes away.
struct FrameMarker {
    Journal* journal;
    std::string text;
    ~FrameMarker() { journal->Add(text); }
};

struct Host : Component {};

Routine Steps(Journal* j, int steps) {
    for (int i = 0; i < steps; ++i) {
        j->Add("step" + std::to_string(i));
        co_await NextFrame{};
    }
    j->Add("done");
}

Routine AfterScaled(Journal* j, float seconds) {
    co_await WaitForSeconds{seconds};
    j->Add("scaled");
}

Routine AfterReal(Journal* j, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    j->Add("real");
}

class RoutineTest : public RuntimeTest {
protected:
    SceneObject* object = nullptr;
    Host* host = nullptr;
    void SetUp() override {
        object = scene().CreateRoot("Host");
        host = object->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndEachLaterStepOncePerFrame) {
    RoutineHandle handle = host->StartCoroutine(Steps(&journal, 2));
    EXPECT_EQ(journal.Take(), (Lines{"step0"}));
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"step1"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"done"}));
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // finished: a no-op
    RoutineHandle().Stop();
    host->StopCoroutine(RoutineHandle());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedDuringUpdateResumesOnTheNextFrame) {
    Probe* probe = AddProbe(object, "P");
    journal.Take();
    Frame();
    probe->onUpdate = [this](Probe& p) {
        p.StartCoroutine(Steps(&journal, 1));
        p.onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"P.Start", "P.Update", "P.LateUpdate", "P.Update", "step0", "P.LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"P.Update", "done", "P.LateUpdate"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    engine.time().SetTimeScale(0.0f);
    host->StartCoroutine(AfterScaled(&journal, 0.5f));
    host->StartCoroutine(AfterReal(&journal, 0.5f));
    engine.Frame(0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), (Lines{"real"}));
    engine.RunFrames(10, 0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.time().SetTimeScale(2.0f);
    engine.Frame(0.125);
    EXPECT_TRUE(journal.lines.empty());
    engine.Frame(0.125);
    EXPECT_EQ(journal.Take(), (Lines{"scaled"}));
}

TEST_F(RoutineTest, ZeroSecondWaitsAndPredicatesStillWaitForTheNextFrame) {
    bool flag = true;
    host->StartCoroutine([](Journal* j, bool* f) -> Routine {
        co_await WaitForSeconds{0.0f};
        j->Add("zero");
        co_await WaitUntil{[f] { return *f; }};
        j->Add("until");
        co_await WaitWhile{[f] { return *f; }};
        j->Add("while");
    }(&journal, &flag));
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"zero"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"until"}));
    engine.RunFrames(3);
    EXPECT_TRUE(journal.lines.empty());
    flag = false;
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"while"}));
}

Routine Child(Journal* j, bool fail) {
    j->Add("child first");
    co_await NextFrame{};
    if (fail) throw std::runtime_error("child failed");
    j->Add("child end");
}

Routine Parent(Journal* j, bool fail) {
    j->Add("parent first");
    try {
        co_await Child(j, fail);
        j->Add("parent after child");
    } catch (const std::runtime_error& e) {
        j->Add(std::string("parent caught ") + e.what());
    }
    co_await NextFrame{};
    j->Add("parent end");
}

TEST_F(RoutineTest, ANestedRoutineRunsToCompletionAndItsParentGoesOnInTheSameStep) {
    host->StartCoroutine(Parent(&journal, false));
    EXPECT_EQ(journal.Take(), (Lines{"parent first", "child first"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"child end", "parent after child"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"parent end"}));
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineIsThrownAtTheAwait) {
    host->StartCoroutine(Parent(&journal, true));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"parent first", "child first", "parent caught child failed"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RoutineTest, AnUncaughtExceptionEndsTheRoutineIsLoggedWithItsOwnerAndOthersGoOn) {
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }());
    host->StartCoroutine(Steps(&journal, 3));
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains("Exception in routine of 'Host': routine broke", LogLevel::Error));
    EXPECT_EQ(journal.Take(), (Lines{"step0", "step1", "step2"}));
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, APredicateThatThrowsIsRethrownAtTheAwait) {
    host->StartCoroutine([](Journal* j) -> Routine {
        try {
            co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }};
        } catch (const std::runtime_error& e) {
            j->Add(e.what());
        }
    }(&journal));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"bad predicate"}));
}

TEST_F(RoutineTest, StoppingFromInsideEndsTheRoutineAtItsNextSuspension) {
    auto handle = std::make_shared<RoutineHandle>();
    *handle = host->StartCoroutine([](Journal* j, std::shared_ptr<RoutineHandle> self) -> Routine {
        FrameMarker marker{j, "frame gone"};
        co_await NextFrame{};
        self->Stop();
        j->Add("after stop");
        co_await NextFrame{};
        j->Add("never");
    }(&journal, handle));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"after stop", "frame gone"}));
    EXPECT_FALSE(handle->IsRunning());
    engine.RunFrames(2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(RoutineTest, StoppingFromOutsideEndsItAtOnceAndDestroysItsLocals) {
    RoutineHandle handle = host->StartCoroutine([](Journal* j) -> Routine {
        FrameMarker marker{j, "frame gone"};
        co_await Child(j, false);
        j->Add("never");
    }(&journal));
    journal.Take();
    RoutineHandle copy = handle;
    host->StopCoroutine(copy);
    EXPECT_EQ(journal.Take(), (Lines{"frame gone"}));
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
    engine.RunFrames(2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(RoutineTest, OnlyTheOwnerStopsItsRoutineThroughStopCoroutine) {
    Host* other = scene().CreateRoot("Other")->AddComponent<Host>();
    RoutineHandle handle = host->StartCoroutine(Steps(&journal, 5));
    other->StopCoroutine(handle);
    EXPECT_TRUE(handle.IsRunning());
    other->StopAllCoroutines();
    EXPECT_TRUE(handle.IsRunning());
    host->StopAllCoroutines();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
    SceneObject* child = object->CreateChild("Child");
    Host* childHost = child->AddComponent<Host>();
    RoutineHandle onChild = childHost->StartCoroutine(Steps(&journal, 100));
    RoutineHandle onRoot = host->StartCoroutine(Steps(&journal, 100));

    childHost->SetEnabled(false);
    Frame();
    EXPECT_TRUE(onChild.IsRunning());

    object->SetActive(false);  // the child goes inactive in the hierarchy
    EXPECT_FALSE(onChild.IsRunning());
    EXPECT_FALSE(onRoot.IsRunning());
    object->SetActive(true);
    EXPECT_FALSE(onRoot.IsRunning());  // not resumed by reactivation

    RoutineHandle again = host->StartCoroutine(Steps(&journal, 100));
    Destroy(object);
    EXPECT_TRUE(again.IsRunning());
    Frame();
    EXPECT_FALSE(again.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    object->SetActive(false);
    RoutineHandle handle = host->StartCoroutine(Steps(&journal, 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.Contains("Cannot start a routine on 'Host'", LogLevel::Error));
}

TEST_F(RoutineTest, ARunnerKeepsItsRoutinesUntilItGoesAway) {
    auto runner = std::make_unique<RoutineRunner>("Runner");
    RoutineHandle handle = runner->StartCoroutine(Steps(&journal, 100));
    Destroy(object);
    engine.RunFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    runner.reset();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineWaitsForATask) {
    TaskCompletionSource<int> source;
    host->StartCoroutine([](Journal* j, Task<int> task) -> Routine {
        int value = co_await task;
        j->Add("got " + std::to_string(value));
        try {
            co_await Task<void>::FromException(std::make_exception_ptr(std::runtime_error("failed task")));
        } catch (const std::runtime_error& e) {
            j->Add(e.what());
        }
    }(&journal, source.Task()));
    engine.RunFrames(2);
    EXPECT_TRUE(journal.lines.empty());
    source.SetResult(7);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"got 7", "failed task"}));
}

}  // namespace
}  // namespace engine::testing

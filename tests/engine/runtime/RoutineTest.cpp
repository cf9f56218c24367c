/*
 * Runs coroutine routines frame by frame and compares the lines they leave in a journal with the
 * exact expected order. Tests start small coroutines on a Host component, or on a RoutineRunner,
 * and then step the engine by hand. A handle tells whether a routine still runs, and a marker
 * local tells when its frame is destroyed. Taking the journal also empties it, so a check covers
 * what happened since the last one. The second half crosses a table of waits with five ways of
 * ending and checks that a shared token is released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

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

// A count of n gives n waits. With steps = 2, step0 is written inside the start, step1 on the
// first frame and "done" on the second. The journal is borrowed and must outlive the routine.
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
        // Clearing the hook from inside itself works because Probe::Note runs a copy of it.
        // Without this line each later Update would start another routine.
        p.onUpdate = nullptr;
    };
    Frame();
    // The list spans two frames. Note writes "P.Update" before it runs the hook, so step0 lands
    // behind it. There is no "done" before the last LateUpdate: the routine phase, which lies
    // between Update and LateUpdate, leaves the new routine alone in the frame that started it.
    EXPECT_EQ(journal.Take(), (Lines{"P.Start", "P.Update", "P.LateUpdate", "P.Update", "step0", "P.LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"P.Update", "done", "P.LateUpdate"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    engine.time().SetTimeScale(0.0f);
    host->StartCoroutine(AfterScaled(&journal, 0.5f));
    host->StartCoroutine(AfterReal(&journal, 0.5f));
    // Quarters and eighths are exact in binary, so sums hit the limits exactly. Two frames of 0.25
    // make 0.5 and end the realtime wait, while scaled time stays where it was.
    engine.Frame(0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), (Lines{"real"}));
    engine.RunFrames(10, 0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.time().SetTimeScale(2.0f);
    // At scale 2 a frame of 0.125 counts as 0.25 of game time, so the 0.5 wait needs two of them;
    // the paused frames before added nothing.
    engine.Frame(0.125);
    EXPECT_TRUE(journal.lines.empty());
    engine.Frame(0.125);
    EXPECT_EQ(journal.Take(), (Lines{"scaled"}));
}

TEST_F(RoutineTest, ZeroSecondWaitsAndPredicatesStillWaitForTheNextFrame) {
    bool flag = true;
    // The lambda has no captures and takes its data as parameters. These are copied into the
    // coroutine frame, whereas captures would live in the closure, a temporary that is gone before
    // the routine resumes.
    host->StartCoroutine([](Journal* j, bool* f) -> Routine {
        co_await WaitForSeconds{0.0f};
        j->Add("zero");
        co_await WaitUntil{[f] { return *f; }};
        j->Add("until");
        co_await WaitWhile{[f] { return *f; }};
        j->Add("while");
    }(&journal, &flag));
    EXPECT_TRUE(journal.lines.empty());
    // The first two waits are met from the start, yet each still costs one frame. The third holds
    // while flag is true, so three frames pass in silence until the test clears it.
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

// Starting the parent runs straight into the child up to the child's own wait, so both first lines
// come from one call. When the child ends, the parent continues at once and not a frame later.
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

// One routine throws on the first frame. The other writes step0 at the start, step1 and step2 over
// the two frames, and is still waiting, which leaves a running count of 1.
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

// Whatever calls the predicate, its exception must surface at the co_await, so that an ordinary
// catch block around the wait can handle it.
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
    // The routine needs its own handle, but StartCoroutine returns it after the first step has
    // run. Sharing an empty handle and filling it afterwards works because the routine first reads
    // it one frame later.
    auto handle = std::make_shared<RoutineHandle>();
    *handle = host->StartCoroutine([](Journal* j, std::shared_ptr<RoutineHandle> self) -> Routine {
        FrameMarker marker{j, "frame gone"};
        co_await NextFrame{};
        // The routine is executing here, so its frame can't be torn down yet. The stop takes
        // effect at the next co_await: "after stop" is written first, then the marker goes.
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

// The routine is suspended inside the nested Child when it is stopped. The marker's line is
// expected with no frame in between, and neither coroutine may write again. Copies of a handle
// refer to the same routine, and a second stop does nothing.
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

// A hundred steps are far more than the frames run here, so a routine that is no longer running
// was ended and did not finish. SetActive(false) ends routines inside the call, while Destroy
// leaves them running until the next frame.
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

enum class SelfStop { Deactivate, StopAll, DeactivateInNested };

// The co_return makes this a coroutine although it waits for nothing, so it can be awaited as a
// nested routine and ends within the awaiting step.
Routine DeactivateOwner(Host* host) {
    host->sceneObject().SetActive(false);
    co_return;
}

// Stops itself inside its own step: the step runs on to the next wait, and the routine ends there.
Routine StopsItself(Journal* j, Host* host, SelfStop how) {
    FrameMarker marker{j, "frame gone"};
    co_await NextFrame{};
    j->Add("stopping");
    if (how == SelfStop::Deactivate) host->sceneObject().SetActive(false);
    if (how == SelfStop::StopAll) host->StopAllCoroutines();
    if (how == SelfStop::DeactivateInNested) co_await DeactivateOwner(host);
    j->Add("rest of the step");
    co_await NextFrame{};
    j->Add("resumed");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWaitAndNeverResumes) {
    const struct {
        const char* name;
        SelfStop how;
    } cases[] = {
        {"deactivates its object", SelfStop::Deactivate},
        {"stops its owner's routines", SelfStop::StopAll},
        {"deactivates its object from a nested routine", SelfStop::DeactivateInNested},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The deactivating cases leave the object inactive, and starting a routine on an inactive
        // object is refused.
        object->SetActive(true);
        RoutineHandle handle = host->StartCoroutine(StopsItself(&journal, host, c.how));
        Frame();
        EXPECT_EQ(journal.Take(), (Lines{"stopping", "rest of the step", "frame gone"}));
        EXPECT_FALSE(handle.IsRunning());
        engine.RunFrames(3);
        EXPECT_TRUE(journal.Take().empty());
    }
}

// The wait must count from the game time at its start. Game time stands at 0, so the wait ends at
// 0.5, after two unpaused frames of 0.25; a start read from the real clock would put the end at
// 2.5.
TEST_F(RoutineTest, AScaledWaitStartedDuringAPauseCountsGameTimeFromItsStart) {
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(8, 0.25);  // the real clock is now 2 s ahead of the game clock
    host->StartCoroutine(AfterScaled(&journal, 0.5f));
    engine.RunFrames(4, 0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.time().SetTimeScale(1.0f);
    engine.Frame(0.25);
    EXPECT_TRUE(journal.lines.empty());
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), (Lines{"scaled"}));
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

// Both lines come in one frame. The first await resumes with 7 after SetResult, and the second is
// on a task that has already failed, so it throws without waiting for another frame.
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


// g++ 12 destroys the members of an aggregate temporary in a co_await expression twice, and the
// captures of a lambda written there too. Every engine awaitable must be safe written as a
// temporary, whether the routine runs on or is destroyed while suspended on it. The lambdas
// below capture by reference (the frame outlives the wait), as the routine docs ask.
struct Gate {
    // Polling waits read this flag and the task-based one awaits the source. The test triggers
    // both, so it need not know which one a body uses.
    bool open = false;
    TaskCompletionSource<void> source;
};

// Nested waiters that hold the token only as a parameter, so the nesting itself is what is tested.
Routine InnerSteps(std::shared_ptr<int> token, Gate* gate) {
    while (!gate->open && token) co_await NextFrame{};
}

Task<void> TaskSteps(std::shared_ptr<int> token, Gate* gate) {
    while (!gate->open && token) co_await NextFrame{};
}

std::function<bool()> GateOpen(std::shared_ptr<int> token, Gate* gate) {
    // The token is captured although the body doesn't read it. Each copy of the predicate then
    // owns a share, so the token can't expire before the last copy is destroyed.
    return [token, gate] { return gate->open; };
}

using AwaitBody = Routine (*)(Journal*, std::shared_ptr<int>, Gate*);

struct TemporaryAwait {
    const char* name;
    AwaitBody body;
};

// GoogleTest finds this overload through the argument's namespace; without it a failure message
// would show the raw bytes of the struct.
void PrintTo(const TemporaryAwait& await, std::ostream* out) { *out << await.name; }

// Each body suspends on its wait once the gate is shut and adds "resumed" when it gets past it.
const TemporaryAwait kTemporaryAwaits[] = {
    // Three references are too big for std::function's own buffer: the predicate is on the heap.
    {"UntilWithAHeapStoredPredicate",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         std::string text(64, 'x');
         co_await WaitUntil{[&text, &token, &gate] { return gate->open && token && !text.empty(); }};
         j->Add("resumed");
     }},
    {"WhileWithAHeapStoredPredicate",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         std::string text(64, 'x');
         co_await WaitWhile{[&text, &token, &gate] { return !gate->open || !token || text.empty(); }};
         j->Add("resumed");
     }},
    {"UntilCopyingANamedPredicate",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         std::function<bool()> predicate = GateOpen(token, gate);
         token.reset();
         co_await WaitUntil{predicate};
         j->Add("resumed");
     }},
    {"UntilTakingAReturnedPredicate",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         co_await WaitUntil{GateOpen(std::move(token), gate)};
         j->Add("resumed");
     }},
    {"NamedUntilAwaitedTwice",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         WaitUntil until{GateOpen(std::move(token), gate)};
         co_await until;
         // The second await needs the predicate intact after the first. The gate is open by then,
         // but a met predicate still waits for a frame, so this suspends once more.
         co_await until;
         j->Add("resumed");
     }},
    {"ScaledSeconds",
     [](Journal* j, std::shared_ptr<int>, Gate*) -> Routine {
         // One second is longer than the single frame run before the ending and shorter than the
         // two seconds run after it. The unnamed token parameter still lives in the coroutine
         // frame.
         co_await WaitForSeconds{1.0f};
         j->Add("resumed");
     }},
    {"RealtimeSeconds",
     [](Journal* j, std::shared_ptr<int>, Gate*) -> Routine {
         co_await WaitForSecondsRealtime{1.0f};
         j->Add("resumed");
     }},
    {"NextFrame",
     [](Journal* j, std::shared_ptr<int>, Gate* gate) -> Routine {
         while (!gate->open) co_await NextFrame{};
         j->Add("resumed");
     }},
    {"NestedRoutine",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         co_await InnerSteps(std::move(token), gate);
         j->Add("resumed");
     }},
    {"TaskCoroutine",
     [](Journal* j, std::shared_ptr<int> token, Gate* gate) -> Routine {
         co_await TaskSteps(std::move(token), gate);
         j->Add("resumed");
     }},
    {"TaskFromASource",
     [](Journal* j, std::shared_ptr<int>, Gate* gate) -> Routine {
         co_await gate->source.Task();
         j->Add("resumed");
     }},
};

enum class Ending { RunsOn, Deactivated, Destroyed, StoppedFromOutside, StoppedByOwner };

class TemporaryAwaitTest : public RoutineTest,
                           public ::testing::WithParamInterface<std::tuple<TemporaryAwait, Ending>> {};

// Under the sanitizers a double destruction aborts the run; the token shows nothing leaked.
TEST_P(TemporaryAwaitTest, EndsWithoutDestroyingAnythingTwiceAndReleasesWhatTheWaitHeld) {
    auto [await, ending] = GetParam();
    Gate gate;
    auto token = std::make_shared<int>(0);
    // Taken before the token is moved into the routine. From then on the test holds no share, so
    // expired() reports on the routine's side alone.
    std::weak_ptr<int> watch = token;
    RoutineHandle handle = host->StartCoroutine(await.body(&journal, std::move(token), &gate));
    Frame();
    ASSERT_TRUE(handle.IsRunning());

    switch (ending) {
        case Ending::RunsOn: break;
        case Ending::Deactivated: object->SetActive(false); break;
        // DestroyImmediate and not Destroy, so the routine ends here, still suspended on its wait,
        // and isn't left to the next frame.
        case Ending::Destroyed: DestroyImmediate(object); break;
        case Ending::StoppedFromOutside: handle.Stop(); break;
        case Ending::StoppedByOwner: host->StopAllCoroutines(); break;
    }
    // Released for each ending: a routine that had survived being stopped would now write
    // "resumed". Two seconds also cover the one-second waits.
    gate.open = true;
    gate.source.SetResult();
    engine.RunFor(2.0);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(journal.Take(), ending == Ending::RunsOn ? Lines{"resumed"} : Lines{});
    EXPECT_TRUE(watch.expired());
}

std::string TemporaryAwaitName(const ::testing::TestParamInfo<std::tuple<TemporaryAwait, Ending>>& info) {
    // Indexed by the enum's value, so the order must match Ending: Destroyed is 2, which gives
    // names such as "NextFrame_Destroyed". GoogleTest needs the names to be unique.
    static const char* const kEndings[] = {"RunsOn", "Deactivated", "Destroyed", "StoppedFromOutside",
                                           "StoppedByOwner"};
    return std::string(std::get<0>(info.param).name) + "_" + kEndings[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Awaits, TemporaryAwaitTest,
                         ::testing::Combine(::testing::ValuesIn(kTemporaryAwaits),
                                            ::testing::Values(Ending::RunsOn, Ending::Deactivated, Ending::Destroyed,
                                                              Ending::StoppedFromOutside, Ending::StoppedByOwner)),
                         TemporaryAwaitName);

}  // namespace
}  // namespace engine::testing

/*
 * Checks when tasks complete, in what order their waiters continue and where failures surface. The
 * helper coroutines form a chain: Described awaits Doubled, which awaits a task the test completes
 * through its source, so one result or exception travels up the chain. While an engine exists,
 * waiters of a source continue during the next frame; without one they continue inside SetResult.
 * Task coroutines run at once up to their first unfinished await, and their suspended frames are
 * destroyed with the engine even if the task handles live on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/routine/Task.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

using TaskTest = RuntimeTest;

// The two lines mark the start and the resumption, which tells a suspended coroutine from one that
// has run through.
Task<int> Doubled(Journal* j, Task<int> input) {
    j->Add("doubling");
    int value = co_await input;
    j->Add("doubled");
    co_return value * 2;
}

Task<std::string> Described(Journal* j, Task<int> input) {
    int value = co_await Doubled(j, input);
    co_return "value " + std::to_string(value);
}

// Two failures are possible: the input's own, rethrown by the await, or the one thrown here,
// reached just when the input succeeds.
Task<void> Failing(Task<int> input) {
    co_await input;
    throw std::runtime_error("task failed");
}

TEST_F(TaskTest, ContinuationsOfACompletionRunInTheNextDeliverPhaseInOrder) {
    TaskCompletionSource<int> source;
    Task<std::string> chain = Described(&journal, source.Task());
    // Registered after the chain has begun to await the same task, so it must run second:
    // "doubled" comes before "then 21".
    source.Task().Then([this](const Task<int>& t) { journal.Add("then " + std::to_string(t.Result())); });
    EXPECT_EQ(journal.Take(), (Lines{"doubling"}));
    EXPECT_FALSE(chain.IsCompleted());
    EXPECT_THROW((void)chain.Result(), InvalidOperationError);

    source.SetResult(21);
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_TRUE(journal.lines.empty());  // nothing runs inside SetResult
    EXPECT_THROW(source.SetResult(1), InvalidOperationError);
    EXPECT_FALSE(source.TrySetResult(1));

    // Marks the phase after Deliver, to show that the waiters ran before it.
    engine.AddFrameHook(FramePhase::Input, [this] { journal.Add("input"); });
    Frame();
    // The whole chain completes within one Deliver phase.
    EXPECT_EQ(journal.Take(), (Lines{"doubled", "then 21", "input"}));
    ASSERT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(chain.Result(), "value 42");
}

TEST_F(TaskTest, AwaitingOrThenOnACompletedTaskContinuesSynchronously) {
    Task<int> done = Task<int>::FromResult(5);
    // No frame is run: the input already holds 5, so both coroutines go through to 10 inside the
    // call.
    Task<std::string> chain = Described(&journal, done);
    EXPECT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.Result(), "value 10");
    bool called = false;
    done.Then([&](const Task<int>&) { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(TaskTest, AFaultPropagatesThroughAwaitAndResult) {
    TaskCompletionSource<int> source;
    Task<void> failing = Failing(source.Task());
    Task<std::string> chain = Described(&journal, source.Task());
    // A logic_error is not a runtime_error, so the type caught tells the input's failure from the
    // one thrown in Failing's body. Both waiters of this one source receive it.
    source.SetException(std::make_exception_ptr(std::logic_error("load failed")));
    Frame();
    ASSERT_TRUE(chain.IsFaulted());
    EXPECT_THROW((void)chain.Result(), std::logic_error);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::logic_error);  // the await rethrew before the body's own throw

    TaskCompletionSource<int> second;
    Task<void> own = Failing(second.Task());
    second.SetResult(1);
    Frame();
    EXPECT_THROW(own.Result(), std::runtime_error);
}

TEST_F(TaskTest, AnUnobservedFaultIsLoggedWhenTheTaskGoesAwayAndForgetLogsAtOnce) {
    {
        TaskCompletionSource<int> source;
        source.SetException(std::make_exception_ptr(std::runtime_error("nobody looked")));
        TaskCompletionSource<int> observed;
        observed.SetException(std::make_exception_ptr(std::runtime_error("somebody looked")));
        // Reading the exception counts as observing it, so this task goes quietly at the end of
        // the block while the other is logged.
        EXPECT_TRUE(observed.Task().Exception() != nullptr);
    }
    EXPECT_TRUE(log.Contains("Unobserved task exception: nobody looked", LogLevel::Error));
    EXPECT_FALSE(log.Contains("somebody looked"));

    TaskCompletionSource<void> source;
    source.Task().Forget();
    source.SetException(std::make_exception_ptr(std::runtime_error("forgotten")));
    Frame();
    EXPECT_TRUE(log.Contains("Unhandled exception in task: forgotten", LogLevel::Error));
}

TEST_F(TaskTest, TaskCoroutinesCanWaitForFrames) {
    Task<int> counted = [](Journal* j) -> Task<int> {
        co_await NextFrame{};
        j->Add("next frame");
        // The wait starts on the first frame, at 0.25 s, so it ends at 0.75 s: the second frame,
        // at 0.5, is too early and the third completes the task.
        co_await WaitForSeconds{0.5f};
        j->Add("half a second");
        co_return 3;
    }(&journal);
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), (Lines{"next frame"}));
    engine.Frame(0.25);
    EXPECT_FALSE(counted.IsCompleted());
    engine.Frame(0.25);
    EXPECT_EQ(journal.Take(), (Lines{"half a second"}));
    EXPECT_EQ(counted.Result(), 3);
}

TEST_F(TaskTest, AnExceptionInAThenCallbackIsLoggedAndOthersStillRun) {
    TaskCompletionSource<void> source;
    // The failing callback is registered first, so an exception that escaped would keep the second
    // from running.
    source.Task().Then([](const Task<void>&) { throw std::runtime_error("callback broke"); });
    source.Task().Then([this](const Task<void>&) { journal.Add("second"); });
    source.SetResult();
    Frame();
    EXPECT_TRUE(log.Contains("callback broke", LogLevel::Error));
    EXPECT_EQ(journal.Take(), (Lines{"second"}));
}

// With no engine alive there is no Deliver phase to wait for, so SetResult itself carries the
// chain through: 4 doubled gives "value 8".
TEST(TaskWithoutEngineTest, ContinuationsRunInsideSetResult) {
    TaskCompletionSource<int> source;
    Journal journal;
    Task<std::string> chain = Described(&journal, source.Task());
    source.SetResult(4);
    EXPECT_EQ(chain.Result(), "value 8");
    EXPECT_THROW((void)Task<int>().Result(), InvalidOperationError);
}

struct Marker {
    Journal* journal;
    ~Marker() { journal->Add("frame destroyed"); }
};

TEST(TaskTeardownTest, SuspendedTaskFramesAreDestroyedWithTheEngine) {
    LogCapture log;
    Journal journal;
    // The source and both task handles are declared outside the engine's block, so it is the
    // engine's end and not theirs that destroys the two frames.
    TaskCompletionSource<int> never;
    Task<void> waiting;
    Task<void> sleeping;
    {
        Engine engine;
        waiting = [](Journal* j, Task<int> t) -> Task<void> {
            Marker marker{j};
            co_await t;
            j->Add("never resumed");
        }(&journal, never.Task());
        sleeping = [](Journal* j) -> Task<void> {
            Marker marker{j};
            co_await WaitForSeconds{100.0f};
        }(&journal);
    }
    EXPECT_EQ(journal.Take(), (Lines{"frame destroyed", "frame destroyed"}));
    never.SetResult(1);  // the awaiting frame is gone: nothing resumes
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(waiting.IsCompleted());
}


// As in routines (RoutineTest's TemporaryAwaitTest), frame waits written as temporaries must be
// destroyed once, whether the task runs past them or its frame goes with the engine.
Task<void> PastBothWaits(Journal* j, std::shared_ptr<int> token, const bool* open, std::string name) {
    std::string text(64, 'x');
    // Three references: too big for std::function's own buffer, so the predicates are on the heap.
    co_await WaitUntil{[&text, &token, &open] { return *open && token && !text.empty(); }};
    co_await WaitWhile{[&text, &token, &open] { return !*open || !token || text.empty(); }};
    j->Add(name);
}

TEST(TaskTemporaryWaitTest, FrameWaitsWrittenAsTemporariesRunOnOrAreDestroyedWithTheEngine) {
    LogCapture log;
    Journal journal;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    bool open = false;
    bool never = false;
    Task<void> finished;
    Task<void> abandoned;
    Task<void> failing;
    {
        Engine engine;
        finished = PastBothWaits(&journal, token, &open, "finished");
        // The test's last share moves into this frame, and the flag it polls stays false, so the
        // token can't expire until the engine destroys the frame.
        abandoned = PastBothWaits(&journal, std::move(token), &never, "abandoned");
        failing = []() -> Task<void> {
            co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }};
        }();
        engine.RunFrames(2);
        open = true;
        // Three frames leave room for the two waits one after the other.
        engine.RunFrames(3);
        EXPECT_TRUE(finished.IsCompletedSuccessfully());
        EXPECT_EQ(journal.Take(), (Lines{"finished"}));
        ASSERT_TRUE(failing.IsFaulted());
        EXPECT_THROW(failing.Result(), std::runtime_error);
        EXPECT_FALSE(watch.expired());  // the abandoned task still waits
    }
    EXPECT_FALSE(abandoned.IsCompleted());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine::testing

/*
 * Holds the untyped part of a task, meaning its completion, fault and continuations, and parks
 * coroutines that await something. Complete passes continuations to the engine's queue, or runs
 * them inline when no engine can take them. A parked coroutine belongs to the scheduler, and the
 * continuation that wakes it has just a weak reference, so teardown can destroy the coroutine
 * first.
 */
#include "engine/routine/Task.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Engine.h"

namespace engine::detail {

namespace {
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void RunContinuation(const TaskStateBase::Continuation& continuation, const std::shared_ptr<TaskStateBase>& state) {
    try {
        continuation(state);
    } catch (...) {
        LogError("Exception in task continuation: " + Describe(std::current_exception()));
    }
}
}  // namespace

void LogTaskFault(std::exception_ptr exception, const char* context) {
    LogError(std::string(context) + ": " + Describe(exception));
}

TaskStateBase::~TaskStateBase() {
    if (exception_ && !observed_) LogTaskFault(exception_, "Unobserved task exception");
}

void TaskStateBase::OnCompleted(Continuation continuation) {
    if (!continuation) return;
    if (completed_) {
        RunContinuation(continuation, shared_from_this());
        return;
    }
    continuations_.push_back(std::move(continuation));
}

bool TaskStateBase::TryFault(std::exception_ptr exception) {
    // A null exception would complete the task while IsFaulted stayed false, making it look
    // successful.
    if (!exception) throw ArgumentError("A task cannot fault without an exception");
    if (completed_) return false;
    // Stored before Complete, since continuations may run inside that call and read the fault.
    exception_ = exception;
    Complete();
    return true;
}

void TaskStateBase::Complete() {
    // Set first, so a continuation added from now on runs at once instead of joining a list that
    // has already been taken.
    completed_ = true;
    auto continuations = std::move(continuations_);
    continuations_.clear();
    if (continuations.empty()) return;
    // The queued closures share ownership, keeping the result alive until they run even if the
    // last Task is gone.
    auto self = shared_from_this();
    Engine* engine = Engine::TryCurrent();
    for (auto& continuation : continuations) {
        // Post discards work after shutdown, so continuations run directly then.
        if (engine && !engine->isShuttingDown())
            engine->Post([self, continuation = std::move(continuation)] { RunContinuation(continuation, self); });
        else
            RunContinuation(continuation, self);
    }
}

void SuspendTaskFrameOnTask(const std::shared_ptr<TaskStateBase>& state, std::coroutine_handle<> handle) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        // Without an engine there is no scheduler to own the frame, so completion resumes the raw
        // handle.
        state->OnCompleted([handle](const std::shared_ptr<TaskStateBase>&) { handle.resume(); });
        return;
    }
    std::weak_ptr<SuspendedFrame> frame = engine->routines().RegisterTaskFrame(handle);
    state->OnCompleted([frame](const std::shared_ptr<TaskStateBase>&) {
        if (auto f = frame.lock()) f->Resume();
    });
}

void SuspendTaskFrameOnWait(Wait wait, std::coroutine_handle<> handle) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) throw InvalidOperationError("Frame waits in a task need a running Engine");
    engine->routines().SuspendTaskFrame(std::move(wait), handle);
}

}  // namespace engine::detail

#pragma once
// Asynchronous work on the main thread: asset loads, spawns, effects.
//
// A Task<T> is a shared view of one result (or fault). It is produced either by a
// TaskCompletionSource<T> or by a coroutine returning Task<T>; such a coroutine starts at once
// (runs synchronously up to its first suspension) and may co_await other tasks and the frame
// waits of Routine.h (NextFrame, WaitForSeconds, ...; not nested Routines).
//
// Delivery: when a task completes while an Engine runs, its continuations (awaiting coroutines,
// Then callbacks) are queued to the main-thread queue and run in phase 1 of the frame loop, in
// the order they were added. Awaiting or calling Then on a task that has already completed
// continues synchronously. With no engine, continuations run at once inside SetResult.
//
// A coroutine that throws faults its task; awaiting it (or Result()) rethrows. A fault that
// nobody observed (awaited, Result, Exception, Then, Forget) is logged when the task goes away.
// Main thread only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/routine/Routine.h"

namespace engine {

template <class T>
class Task;
template <class T>
class TaskCompletionSource;

namespace detail {

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    using Continuation = std::function<void(const std::shared_ptr<TaskStateBase>&)>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    bool IsCompleted() const noexcept { return completed_; }
    bool IsFaulted() const noexcept { return exception_ != nullptr; }
    std::exception_ptr Exception() noexcept {
        observed_ = true;
        return exception_;
    }
    void MarkObserved() noexcept { observed_ = true; }
    // Runs now when complete, else on completion (see delivery above).
    void OnCompleted(Continuation continuation);
    bool TryFault(std::exception_ptr exception);
    void RethrowIfFaulted() {
        observed_ = true;
        if (exception_) std::rethrow_exception(exception_);
    }

protected:
    bool BeginComplete() const noexcept { return !completed_; }
    void Complete();

private:
    bool completed_ = false;
    bool observed_ = false;
    std::exception_ptr exception_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySetValue(T value) {
        if (!BeginComplete()) return false;
        value_.emplace(std::move(value));
        Complete();
        return true;
    }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetValue() {
        if (!BeginComplete()) return false;
        Complete();
        return true;
    }
};

// Suspends a Task coroutine until `state` completes (registered with the engine for teardown).
void SuspendTaskFrameOnTask(const std::shared_ptr<TaskStateBase>& state, std::coroutine_handle<> handle);
// Suspends a Task coroutine on a frame wait; needs a running engine.
void SuspendTaskFrameOnWait(Wait wait, std::coroutine_handle<> handle);

struct TaskPromiseBase : FrameWaitPromise<TaskPromiseBase> {
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    // The scheduler keeps the wait while the frame is suspended; `error` still points here.
    void SuspendOnWait(std::coroutine_handle<> h) { SuspendTaskFrameOnWait(std::move(wait), h); }
    void SuspendOnTask(std::shared_ptr<TaskStateBase> state, std::coroutine_handle<> h) {
        SuspendTaskFrameOnTask(state, h);
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        state->TrySetValue(T(std::forward<U>(value)));
    }
    void unhandled_exception() noexcept { state->TryFault(std::current_exception()); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    Task<void> get_return_object();
    void return_void() { state->TrySetValue(); }
    void unhandled_exception() noexcept { state->TryFault(std::current_exception()); }
};

template <class T, bool Move>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return !state || state->IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->MarkObserved();
        h.promise().SuspendOnTask(state, h);
    }
    decltype(auto) await_resume() {
        if (!state) throw InvalidOperationError("Awaiting an empty task");
        state->RethrowIfFaulted();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (Move) {
            return T(std::move(state->Value()));
        } else {
            return T(state->Value());
        }
    }
};

void LogTaskFault(std::exception_ptr exception, const char* context);

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;  // empty: no work behind it

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

    // The result; rethrows the fault; InvalidOperationError while still running or empty.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw InvalidOperationError("The task has not completed");
        state_->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(state_->Value());
    }

    // Calls `callback` with this task once it completes (see delivery above). The callback is
    // responsible for the fault; an exception escaping it is logged.
    void Then(std::function<void(const Task&)> callback) const {
        if (!state_) throw InvalidOperationError("Then on an empty task");
        state_->MarkObserved();
        state_->OnCompleted([callback = std::move(callback)](const std::shared_ptr<detail::TaskStateBase>& state) {
            callback(Task(std::static_pointer_cast<detail::TaskState<T>>(state)));
        });
    }
    // Fire and forget: a fault is logged as soon as it happens.
    void Forget() const {
        if (!state_) return;
        state_->MarkObserved();
        state_->OnCompleted([](const std::shared_ptr<detail::TaskStateBase>& state) {
            if (state->IsFaulted()) detail::LogTaskFault(state->Exception(), "Unhandled exception in task");
        });
    }

    static Task FromException(std::exception_ptr exception) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->TryFault(exception);
        return task;
    }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->TrySetValue(std::move(value));
        return task;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Task CompletedTask() {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->TrySetValue();
        return task;
    }

    detail::TaskAwaiter<T, false> operator co_await() const& noexcept { return {state_}; }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return {std::move(state_)}; }

    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    friend struct detail::TaskPromise<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    ::engine::Task<T> Task() const { return ::engine::Task<T>(state_); }

    // Set* throw InvalidOperationError when the task has already completed; TrySet* return false.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    void SetResult(U value) {
        if (!state_->TrySetValue(std::move(value))) throw InvalidOperationError("The task has already completed");
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void SetResult() {
        if (!state_->TrySetValue()) throw InvalidOperationError("The task has already completed");
    }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        return state_->TrySetValue(std::move(value));
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        return state_->TrySetValue();
    }
    void SetException(std::exception_ptr exception) {
        if (!state_->TryFault(exception)) throw InvalidOperationError("The task has already completed");
    }
    bool TrySetException(std::exception_ptr exception) { return state_->TryFault(exception); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(state);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(state); }
}  // namespace detail

}  // namespace engine

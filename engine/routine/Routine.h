#pragma once
// Frame-stepped routines on C++20 coroutines. A routine is a coroutine function returning
// engine::Routine (take parameters by value: the frame outlives the caller's arguments):
//
//     Routine Blink(Ref<SceneObject> target) {
//         while (target) {
//             target->SetActive(!target->activeSelf());
//             co_await WaitForSeconds{0.5f};
//         }
//     }
//
// Started by Component::StartCoroutine or RoutineRunner::StartCoroutine, a routine runs its first
// step synchronously, up to its first co_await; later steps run in the routine phase (4) of the
// frame loop once what it waits for is done. Every wait lasts at least until the next frame:
//   NextFrame{}                   the next frame;
//   WaitForSeconds{s}             until scaled time has advanced by s;
//   WaitForSecondsRealtime{s}     until real (unscaled) time has advanced by s;
//   WaitUntil{pred} / WaitWhile{pred}   pred is tested once per frame from the next frame on;
//   co_await OtherRoutine(...)    runs the nested routine now (its first step synchronously) and
//                                 continues in the same step once it has finished; an exception
//                                 from it is rethrown at the co_await;
//   co_await someTask             at once when the Task has completed, else in the first routine
//                                 phase after it completes (engine/routine/Task.h); its fault is
//                                 rethrown at the co_await.
// An exception escaping a routine ends it and is logged with its owner's name.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended coroutine waits for; armed (given its start frame and deadline) by the
// scheduler when the coroutine suspends.
struct Wait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, While };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool armed = false;
    long long frame = 0;
    double deadline = 0.0;
    std::exception_ptr* error = nullptr;  // where a predicate's exception goes
};

namespace detail {
// An exception thrown by a WaitUntil / WaitWhile predicate is rethrown at the co_await.
struct WaitAwaitable {
    Wait wait;
    std::exception_ptr error;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        wait.error = &error;
        h.promise().SuspendOn(std::move(wait), h);
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaitable operator co_await() const { return {Wait{Wait::Kind::NextFrame, 0.0, {}}, {}}; }
};
struct WaitForSeconds {
    float seconds = 0.0f;
    detail::WaitAwaitable operator co_await() const { return {Wait{Wait::Kind::ScaledSeconds, seconds, {}}, {}}; }
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    detail::WaitAwaitable operator co_await() const { return {Wait{Wait::Kind::RealSeconds, seconds, {}}, {}}; }
};
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaitable operator co_await() const { return {Wait{Wait::Kind::Until, 0.0, predicate}, {}}; }
};
struct WaitWhile {
    std::function<bool()> predicate;
    detail::WaitAwaitable operator co_await() const { return {Wait{Wait::Kind::While, 0.0, predicate}, {}}; }
};

namespace detail {
class TaskStateBase;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        Handle child;   // the nested routine this one is awaiting
        Handle parent;  // the routine awaiting this one
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        void SuspendOn(Wait w, std::coroutine_handle<>) { wait = std::move(w); }
        void SuspendOnTask(std::shared_ptr<detail::TaskStateBase> state, std::coroutine_handle<>);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsEmpty() const { return !handle_; }
    // Hands the frame over (to the scheduler); the Routine is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~NestedAwaiter();
        NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
    };
    // Nested routines are awaited from routines only.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(Release()); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
struct RoutineEntry;
}

// Identifies a started routine. Copies refer to the same routine. Stop is a no-op on an empty,
// finished or already stopped handle. Stopped from inside its own step, the routine runs on to
// its next suspension and ends there; stopped from anywhere else, it ends at once (its frame and
// locals are destroyed before Stop returns).
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsEmpty() const { return entry_.expired() && !everStarted_; }
    // Started and neither finished nor stopped.
    bool IsRunning() const;
    void Stop() const;
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.entry_.owner_before(b.entry_) && !b.entry_.owner_before(a.entry_);
    }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)), everStarted_(true) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
    bool everStarted_ = false;
};

}  // namespace engine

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
// The waits are safe as temporaries: `co_await WaitUntil{[&flag] { return *flag; }};`. A lambda
// written inside a co_await expression must not own its captures: g++ 12 destroys them twice
// (docs/arch-runtime.md).
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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

// The frame waits. g++ 12 runs the member destructors of an aggregate temporary in a co_await
// expression a second time: the waits that own something are therefore built by constructors,
// and the promise takes what they hold as the coroutine awaits them (detail::FrameWaitPromise).
struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    WaitUntil() = default;
    WaitUntil(std::function<bool()> predicate_) : predicate(std::move(predicate_)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    WaitWhile() = default;
    WaitWhile(std::function<bool()> predicate_) : predicate(std::move(predicate_)) {}
    std::function<bool()> predicate;
};

static_assert(std::is_trivially_destructible_v<NextFrame> && std::is_trivially_destructible_v<WaitForSeconds> &&
              std::is_trivially_destructible_v<WaitForSecondsRealtime>);
static_assert(!std::is_aggregate_v<WaitUntil> && !std::is_aggregate_v<WaitWhile>);

namespace detail {

template <class T>
concept FrameWait = std::same_as<T, NextFrame> || std::same_as<T, WaitForSeconds> ||
                    std::same_as<T, WaitForSecondsRealtime> || std::same_as<T, WaitUntil> ||
                    std::same_as<T, WaitWhile>;

inline Wait MakeWait(NextFrame) { return Wait{Wait::Kind::NextFrame, 0.0, {}}; }
inline Wait MakeWait(WaitForSeconds w) { return Wait{Wait::Kind::ScaledSeconds, w.seconds, {}}; }
inline Wait MakeWait(WaitForSecondsRealtime w) { return Wait{Wait::Kind::RealSeconds, w.seconds, {}}; }
// A temporary gives up its predicate; a named wait is copied, so it can be awaited again.
inline Wait MakeWait(WaitUntil&& w) { return Wait{Wait::Kind::Until, 0.0, std::move(w.predicate)}; }
inline Wait MakeWait(const WaitUntil& w) { return Wait{Wait::Kind::Until, 0.0, w.predicate}; }
inline Wait MakeWait(WaitWhile&& w) { return Wait{Wait::Kind::While, 0.0, std::move(w.predicate)}; }
inline Wait MakeWait(const WaitWhile& w) { return Wait{Wait::Kind::While, 0.0, w.predicate}; }

// Holds nothing but the promise, which owns the wait: nothing here for g++ to destroy twice.
template <class Promise>
struct FrameWaitAwaiter {
    Promise* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { promise->SuspendOnWait(h); }
    // An exception thrown by a WaitUntil / WaitWhile predicate is rethrown at the co_await.
    void await_resume() const {
        if (promise->waitError) std::rethrow_exception(std::exchange(promise->waitError, nullptr));
    }
};
static_assert(std::is_trivially_destructible_v<FrameWaitAwaiter<void>>);

// Base of the promises that accept frame waits. Derived provides SuspendOnWait(handle), which
// finds the wait in `wait`. Other awaitables pass through unchanged.
template <class Derived>
struct FrameWaitPromise {
    Wait wait;
    std::exception_ptr waitError;

    template <class W>
        requires FrameWait<std::remove_cvref_t<W>>
    FrameWaitAwaiter<Derived> await_transform(W&& frameWait) {
        wait = MakeWait(std::forward<W>(frameWait));
        wait.error = &waitError;
        return {static_cast<Derived*>(this)};
    }
    template <class A>
        requires(!FrameWait<std::remove_cvref_t<A>>)
    A&& await_transform(A&& awaitable) const noexcept {
        return std::forward<A>(awaitable);
    }
};

}  // namespace detail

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

    struct promise_type : detail::FrameWaitPromise<promise_type> {
        Handle child;   // the nested routine this one is awaiting
        Handle parent;  // the routine awaiting this one
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // The wait is in place; the scheduler arms it once the step returns.
        void SuspendOnWait(std::coroutine_handle<>) const noexcept {}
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

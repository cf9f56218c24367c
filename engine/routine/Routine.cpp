/*
 * Links nested routines by parent and child handles so that control passes straight between them.
 * Awaiting a routine starts it within the same step, and its end resumes the parent, whose awaiter
 * rethrows any stored exception and then destroys the child's frame. A RoutineHandle holds a weak
 * reference to its entry, so it can outlive the routine it names.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Task.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (parent) {
        parent.promise().child = {};
        return parent;  // the awaiting routine goes on in the same step
    }
    // With no parent waiting, control goes back to whoever resumed the routine.
    return std::noop_coroutine();
}

void Routine::promise_type::SuspendOnTask(std::shared_ptr<detail::TaskStateBase> state, std::coroutine_handle<>) {
    wait = Wait{};
    wait.kind = Wait::Kind::Until;
    // The predicate shares ownership of the state, which therefore lives at least as long as the
    // wait.
    wait.predicate = [state = std::move(state)] { return state->IsCompleted(); };
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().parent = parent;
    parent.promise().child = child;
    return child;  // its first step runs now
}

void Routine::NestedAwaiter::await_resume() {
    // Awaiting an empty Routine leaves child null, with nothing to rethrow.
    if (child && child.promise().exception) {
        auto error = child.promise().exception;
        child.promise().exception = nullptr;
        std::rethrow_exception(error);
    }
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

bool RoutineHandle::IsRunning() const {
    auto entry = entry_.lock();
    return entry && !entry->finished && !entry->stopRequested;
}

void RoutineHandle::Stop() const {
    if (auto entry = entry_.lock()) entry->scheduler->Stop(*this);
}

}  // namespace engine

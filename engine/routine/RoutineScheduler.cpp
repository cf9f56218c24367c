/*
 * Moves routines and suspended task frames from one suspension to the next. Start runs the first
 * step at once; later Step resumes the innermost frame of a routine whose wait is over, and Resume
 * then finishes the routine or arms its next wait. Finish destroys the coroutine but leaves its
 * entry in the list, marked, until Compact runs at the end of the outermost Step. That keeps index
 * loops valid while user code stops or starts routines.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Follows the child links to the innermost nested routine, whose wait decides when the whole chain
// goes on.
Routine::Handle Leaf(Routine::Handle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}
}  // namespace

void detail::SuspendedFrame::Resume() {
    if (!pending) return;
    // Cleared before resuming, because the coroutine may run to its end and free its frame; a
    // second Resume must not use the handle again.
    pending = false;
    handle.resume();
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::string ownerName) {
    if (routine.IsEmpty()) return {};
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->scheduler = this;
    entry->root = routine.Release();
    entry->owner = owner;
    entry->ownerName = std::move(ownerName);
    // Listed and counted before the first step, so a StopAll or HasRoutines call made inside that
    // step already finds the routine.
    entries_.push_back(entry);
    if (owner) ++ownerCounts_[owner];
    RoutineHandle handle{std::weak_ptr<detail::RoutineEntry>(entry)};
    Resume(entry, entry->root);
    return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineEntry>& entry, Routine::Handle leaf) {
    // While this is set, Stop and StopAll only record a request, since destroying a coroutine that
    // is executing is undefined behaviour.
    entry->running = true;
    leaf.resume();
    entry->running = false;
    Routine::Handle root = entry->root;
    // Checked before stopRequested, so an exception thrown in a step that also asked to stop is
    // still logged.
    if (root.done()) {
        if (auto error = root.promise().exception) {
            root.promise().exception = nullptr;
            InvokeLogged("routine", entry->ownerName, [&] { std::rethrow_exception(error); });
        }
        Finish(*entry);
    } else if (entry->stopRequested) {
        Finish(*entry);
    } else {
        // The leaf is looked up again because the step may have entered or left a nested routine.
        // Arming here makes a delay count from the suspension, not from the next Step.
        Arm(Leaf(root).promise().wait);
    }
}

void RoutineScheduler::Finish(detail::RoutineEntry& entry) {
    if (entry.finished) return;
    // Set before the frame is destroyed, so a destructor that stops this routine again returns
    // early above.
    entry.finished = true;
    if (entry.owner) {
        auto it = ownerCounts_.find(entry.owner);
        // The key goes away with the owner's last routine; HasRoutines relies on that and tests
        // only for presence.
        if (it != ownerCounts_.end() && --it->second <= 0) ownerCounts_.erase(it);
    }
    // Destroying the frame runs the locals' destructors, which may call back into us.
    Routine::Handle root = std::exchange(entry.root, {});
    if (root) root.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto entry = handle.entry_.lock();
    if (!entry || entry->finished || entry->scheduler != this) return;
    if (entry->running) {
        entry->stopRequested = true;
        return;
    }
    Finish(*entry);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const void* owner) {
    auto entry = handle.entry_.lock();
    if (entry && entry->owner == owner) Stop(handle);
}

void RoutineScheduler::StopAll(const void* owner) {
    if (!owner || !HasRoutines(owner)) return;
    // The size is read on every pass because destructors run by Finish may add entries; new ones
    // of this owner are stopped too. The shared_ptr copy keeps the entry alive if the vector
    // reallocates.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto entry = entries_[i];
        if (entry->owner != owner || entry->finished) continue;
        if (entry->running)
            entry->stopRequested = true;
        else
            Finish(*entry);
    }
}

bool RoutineScheduler::HasRoutines(const void* owner) const { return ownerCounts_.count(owner) != 0; }

// Leaves out routines with a pending stop request, although HasRoutines still counts them until
// their step ends.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->finished && !e->stopRequested;
    }));
}

// Fixes the starting point of a wait once; later calls change nothing. A 2.5 second wait armed at
// time 10.0 gets the deadline 12.5.
void RoutineScheduler::Arm(Wait& wait) const {
    if (wait.armed) return;
    wait.armed = true;
    wait.frame = time_.frameCount();
    if (wait.kind == Wait::Kind::ScaledSeconds)
        wait.deadline = time_.timeAsDouble() + wait.seconds;
    else if (wait.kind == Wait::Kind::RealSeconds)
        wait.deadline = time_.realtimeSinceStartupAsDouble() + wait.seconds;
}

bool RoutineScheduler::Ready(Wait& wait) const {
    Arm(wait);
    // No wait ends in the frame that armed it: one armed in frame 7 is ready in frame 8 at the
    // earliest, even with zero seconds.
    if (time_.frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case Wait::Kind::None:
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::ScaledSeconds:
            return time_.timeAsDouble() >= wait.deadline;
        case Wait::Kind::RealSeconds:
            return time_.realtimeSinceStartupAsDouble() >= wait.deadline;
        case Wait::Kind::Until:
        case Wait::Kind::While:
            try {
                // An empty predicate counts as false, which holds an Until back and ends a While.
                bool value = wait.predicate && wait.predicate();
                return wait.kind == Wait::Kind::Until ? value : !value;
            } catch (...) {
                // Rethrown at the co_await.
                if (wait.error) *wait.error = std::current_exception();
                return true;
            }
    }
    return true;
}

void RoutineScheduler::Step() {
    ++stepping_;
    // Entries added during the loop have already had their first step in Start, so they are left
    // for the next Step. The second bound covers a list that shrinks meanwhile.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto entry = entries_[i];
        if (entry->finished) continue;
        Routine::Handle leaf = Leaf(entry->root);
        if (!Ready(leaf.promise().wait)) continue;
        // Drops the old deadline and armed flag before the coroutine runs, so nothing of this wait
        // is mistaken for its next one.
        leaf.promise().wait = Wait{};
        Resume(entry, leaf);
    }
    count = taskFrames_.size();
    for (std::size_t i = 0; i < count && i < taskFrames_.size(); ++i) {
        auto frame = taskFrames_[i];
        // Kind None marks a frame that waits for another task; that task's continuation resumes
        // it, not this loop.
        if (!frame->pending || frame->wait.kind == Wait::Kind::None) continue;
        if (Ready(frame->wait)) frame->Resume();
    }
    --stepping_;
    // A nested Step must not erase entries while an outer one is still walking the lists by index.
    if (stepping_ == 0) Compact();
}

void RoutineScheduler::SuspendTaskFrame(Wait wait, std::coroutine_handle<> handle) {
    auto frame = std::make_shared<detail::SuspendedFrame>();
    frame->handle = handle;
    frame->wait = std::move(wait);
    frame->wait.armed = false;
    Arm(frame->wait);
    taskFrames_.push_back(std::move(frame));
}

std::shared_ptr<detail::SuspendedFrame> RoutineScheduler::RegisterTaskFrame(std::coroutine_handle<> handle) {
    auto frame = std::make_shared<detail::SuspendedFrame>();
    frame->handle = handle;
    taskFrames_.push_back(frame);
    return frame;
}

void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                   entries_.end());
    taskFrames_.erase(
        std::remove_if(taskFrames_.begin(), taskFrames_.end(), [](const auto& f) { return !f->pending; }),
        taskFrames_.end());
}

void RoutineScheduler::Clear() {
    // Destroying frames may start or suspend others; repeat until nothing is left.
    for (int round = 0; round < 8 && (!entries_.empty() || !taskFrames_.empty()); ++round) {
        // Taken out of the member first, so whatever destructors add lands in a fresh list for the
        // next round. The round limit keeps frames that start new ones from looping forever.
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto& e : entries) Finish(*e);
        auto frames = std::move(taskFrames_);
        taskFrames_.clear();
        for (auto& f : frames)
            if (f->pending) {
                // A task continuation may still reach this frame; with pending off, its Resume
                // does nothing.
                f->pending = false;
                f->handle.destroy();
            }
    }
    ownerCounts_.clear();
}

}  // namespace engine

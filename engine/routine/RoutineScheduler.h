#pragma once
// Runs every routine of an engine and the frame waits of Task coroutines. Owned by the Engine;
// Component::StartCoroutine and RoutineRunner go through it. Routines step in start order.
#include <coroutine>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Time;
class RoutineScheduler;

namespace detail {
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    const void* owner = nullptr;
    std::string ownerName;
    bool running = false;        // inside one of its steps
    bool stopRequested = false;  // stopped while running: ends at its next suspension
    bool finished = false;
};

// A Task coroutine suspended on a frame wait or on another task.
struct SuspendedFrame {
    std::coroutine_handle<> handle;
    Wait wait;  // kind None while it waits for a task
    bool pending = true;
    void Resume();
};
}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now. ownerName is used when the routine throws.
    RoutineHandle Start(Routine routine, const void* owner, std::string ownerName);
    void Stop(const RoutineHandle& handle);
    // Stops only when the handle's routine was started by this owner.
    void Stop(const RoutineHandle& handle, const void* owner);
    void StopAll(const void* owner);
    bool HasRoutines(const void* owner) const;
    std::size_t RunningCount() const;

    // Phase 4: one step for every routine whose wait is over, then the waiting task frames.
    void Step();

    // Task coroutines (engine/routine/Task.h).
    void SuspendTaskFrame(Wait wait, std::coroutine_handle<> handle);
    std::shared_ptr<detail::SuspendedFrame> RegisterTaskFrame(std::coroutine_handle<> handle);

    // Teardown: destroys every routine and suspended task frame.
    void Clear();

    // Lets runners that may outlive the engine know whether it is still there.
    std::weak_ptr<const bool> AliveToken() const { return alive_; }

private:
    void Arm(Wait& wait) const;
    bool Ready(Wait& wait) const;
    void Resume(const std::shared_ptr<detail::RoutineEntry>& entry, Routine::Handle leaf);
    void Finish(detail::RoutineEntry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
    std::vector<std::shared_ptr<detail::SuspendedFrame>> taskFrames_;
    std::unordered_map<const void*, int> ownerCounts_;
    int stepping_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace engine

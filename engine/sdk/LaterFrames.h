#pragma once
// Runs actions on a later frame of the engine alive when they were queued: an action queued in
// frame N (or between frames N and N + 1) runs in the deliver phase of frame N + 1, in queue
// order; each is run logged, so one that throws does not stop the others. The engine hook exists
// only while something waits. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

class LaterFrames {
public:
    LaterFrames() = default;
    ~LaterFrames();
    LaterFrames(const LaterFrames&) = delete;
    LaterFrames& operator=(const LaterFrames&) = delete;

    // InvalidOperationError when no engine exists.
    void Queue(std::function<void()> action);
    bool IsEmpty() const { return pending_.empty(); }

private:
    struct Pending {
        long long frame;
        std::function<void()> action;
    };

    void RunDue();
    void DropHook();

    std::vector<Pending> pending_;
    Engine* engine_ = nullptr;
    std::uint64_t hook_ = 0;
};

}  // namespace engine

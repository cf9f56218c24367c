#pragma once
// The GPU work of a run, emulated on the CPU. Work (brush stamps, clears, uploads, kernel
// dispatches, read-back snapshots) is queued in call order and runs in frame phase 7 (Gpu), also
// work queued while it runs. Completions (read-back callbacks) are held until the next phase 1
// (Deliver), so they always arrive on a later frame than the work that produced them, in the
// order they were produced.
//
// A blocking read (a texture saved to disk, ComputeBuffer::GetData) calls Flush, which runs the
// queued work at once, as a real GPU finishes its queue before such a read; inside phase 7 the
// work before the caller has already run, so Flush does nothing there.
//
// Each engine has its own queue, created on first use and gone with the engine; without an
// engine there is one process-wide queue that nothing steps (call Execute and Deliver).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class GpuQueue {
public:
    GpuQueue();
    ~GpuQueue();
    GpuQueue(const GpuQueue&) = delete;
    GpuQueue& operator=(const GpuQueue&) = delete;

    static GpuQueue& Current();

    // `what` names the work in the log when it throws; the common case is a literal, kept as it is,
    // with what it works on (a kernel's name) when there is one.
    void Enqueue(const char* what, std::function<void()> work, std::string subject = {});
    void Enqueue(std::string what, std::function<void()> work);
    // Runs the queued work in order until none is left; each piece that throws is logged.
    void Execute();
    void Flush();
    bool IsExecuting() const { return executing_; }
    // Counts the Execute passes begun; nothing on the CPU side moves during one, so work may
    // keep what it worked out for the rest of the pass.
    unsigned long long ExecutionNumber() const { return executions_; }
    std::size_t PendingWork() const { return work_.size(); }

    // Held until the next Deliver call after this one returns.
    void Complete(std::function<void()> completion);
    // Runs the completions held since the previous Deliver, in order.
    void Deliver();
    std::size_t PendingCompletions() const { return completions_.size(); }

private:
    // Named by a literal (with what it works on, when given) or by a text of its own.
    struct Work {
        const char* literal = nullptr;
        std::string what;
        std::function<void()> fn;
    };
    struct Completion {
        unsigned long long epoch;
        std::function<void()> fn;
    };

    std::deque<Work> work_;
    std::deque<Completion> completions_;
    unsigned long long epoch_ = 0;  // Deliver calls so far
    bool executing_ = false;
    unsigned long long executions_ = 0;
};

}  // namespace engine

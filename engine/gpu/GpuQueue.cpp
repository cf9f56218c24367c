/*
 * Finds the queue of the running engine and runs two lists in order: work in Execute, completions
 * in Deliver. The engine's frame hooks call both, and the file-level pointers only observe the
 * queue those hooks own.
 */
#include "engine/gpu/GpuQueue.h"

#include <memory>
#include <utility>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The engine registry of queues: the one bound to the running engine.
GpuQueue* engineQueue = nullptr;
const Engine* engineOfQueue = nullptr;

GpuQueue& ForEngine(Engine& engine) {
    if (engineQueue && engineOfQueue == &engine) return *engineQueue;
    // The frame hooks own the queue, so it goes when the engine drops its hooks.
    auto queue = std::make_shared<GpuQueue>();
    engineQueue = queue.get();
    engineOfQueue = &engine;
    engine.AddFrameHook(FramePhase::Deliver, [queue] { queue->Deliver(); });
    engine.AddFrameHook(FramePhase::Gpu, [queue] { queue->Execute(); });
    return *engineQueue;
}

}  // namespace

GpuQueue::GpuQueue() = default;

GpuQueue::~GpuQueue() {
    // A queue made later for another engine may have taken the slot; it must stay registered.
    if (engineQueue == this) {
        engineQueue = nullptr;
        engineOfQueue = nullptr;
    }
}

GpuQueue& GpuQueue::Current() {
    if (Engine* engine = Engine::TryCurrent()) return ForEngine(*engine);
    static GpuQueue unattached;
    return unattached;
}

void GpuQueue::Enqueue(const char* what, std::function<void()> work, std::string subject) {
    work_.push_back(Work{what, std::move(subject), std::move(work)});
}

void GpuQueue::Enqueue(std::string what, std::function<void()> work) {
    work_.push_back(Work{nullptr, std::move(what), std::move(work)});
}

void GpuQueue::Execute() {
    // A Flush from inside running work returns here; the outer loop goes on and also picks up work
    // added meanwhile.
    if (executing_) return;
    executing_ = true;
    ++executions_;
    while (!work_.empty()) {
        Work next = std::move(work_.front());
        work_.pop_front();
        if (next.literal)
            InvokeLogged(next.literal, next.what, next.fn);
        else
            InvokeLogged(next.what, "", next.fn);
    }
    executing_ = false;
}

void GpuQueue::Flush() { Execute(); }

void GpuQueue::Complete(std::function<void()> completion) {
    completions_.push_back(Completion{epoch_, std::move(completion)});
}

void GpuQueue::Deliver() {
    // Completions carry the epoch they were added in. With epoch_ at 4, due is 4 and epoch_
    // becomes 5, so one added by a callback gets 5 and waits for the next call.
    unsigned long long due = epoch_++;
    while (!completions_.empty() && completions_.front().epoch <= due) {
        Completion next = std::move(completions_.front());
        completions_.pop_front();
        InvokeLogged("GPU read-back callback", "", next.fn);
    }
}

}  // namespace engine

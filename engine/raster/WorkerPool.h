#pragma once
// A few threads kept for the renderer's life. Run hands out job numbers 0..count-1, one at a
// time, to the workers and the calling thread until none is left, and returns when all are done.
// Which thread runs which job is not fixed, so jobs must not depend on it; they must not throw.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    static constexpr int kMaxThreads = 64;

    // `threads` counts the caller: 1 runs every job on it. ArgumentOutOfRangeError outside 1..kMaxThreads.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    void Run(int count, const std::function<void(int)>& job);

private:
    void Work();
    void Take(const std::function<void(int)>& job, int count);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    int busy_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::atomic<int> next_{0};
};

}  // namespace engine

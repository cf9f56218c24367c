/*
 * Runs a batch of numbered jobs on a fixed set of threads, with the calling thread joining in. Run
 * publishes the batch under the mutex, and everyone then draws indices from one shared counter.
 * The state holds a single batch, so calls to Run must not overlap.
 */
#include "engine/raster/WorkerPool.h"

#include <string>

#include "engine/core/Errors.h"

namespace engine {

WorkerPool::WorkerPool(int threads) {
    if (threads < 1 || threads > kMaxThreads) throw ArgumentOutOfRangeError("threads", std::to_string(threads));
    workers_.reserve(static_cast<std::size_t>(threads - 1));
    // Starts at 1 because the caller of Run counts as one of the threads.
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Run(int count, const std::function<void(int)>& job) {
    if (workers_.empty() || count <= 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        busy_ = static_cast<int>(workers_.size());
        next_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    Take(job, count);
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits for every worker to check in, even those that got no index, so none still uses job or
    // misses a generation.
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void WorkerPool::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        int count = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing generations ignores spurious wakeups and keeps a worker from taking the
            // same batch twice.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            job = job_;
            count = count_;
        }
        Take(*job, count);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--busy_ == 0) finished_.notify_one();
    }
}

void WorkerPool::Take(const std::function<void(int)>& job, int count) {
    // The atomic increment alone makes indices unique; the mutex already published the job, so
    // relaxed order suffices.
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count; i = next_.fetch_add(1, std::memory_order_relaxed))
        job(i);
}

}  // namespace engine

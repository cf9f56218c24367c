/*
 * Checks that a pool runs each job exactly once, can be run again, keeps to the caller's thread
 * when it has one thread, and overlaps jobs when it has more. Counts are read right after Run
 * returns, so Run must not return before its jobs are done.
 */
#include "engine/raster/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

TEST(WorkerPoolTest, EveryJobRunsOnceRunAfterRun) {
    for (int threads : {1, 2, 5}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        for (int count : {0, 1, 3, 200}) {
            // One counter per job tells a skipped job (0) from a repeated one (2); a count of 0
            // must simply return.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            pool.Run(count, [&](int job) { runs[static_cast<std::size_t>(job)].fetch_add(1); });
            for (int job = 0; job < count; ++job)
                EXPECT_EQ(runs[static_cast<std::size_t>(job)].load(), 1) << threads << " threads, job " << job << " of " << count;
        }
    }
}

TEST(WorkerPoolTest, OneThreadRunsOnTheCallerAndOthersHelpWithMore) {
    const std::thread::id caller = std::this_thread::get_id();
    WorkerPool alone(1);
    bool elsewhere = false;
    alone.Run(4, [&](int) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);

    // Each job waits (for a while) until the other has started: done one after the other on one
    // thread, neither sees the other.
    WorkerPool pool(3);
    std::atomic<int> started{0}, together{0};
    pool.Run(2, [&](int) {
        started.fetch_add(1);
        // The deadline turns a pool that never overlaps jobs into a failure instead of a hang: the
        // first job would give up at started 1, the second would find 2, and together would end at
        // 1.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started.load() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        if (started.load() == 2) together.fetch_add(1);
    });
    EXPECT_EQ(together.load(), 2);
    EXPECT_THROW(WorkerPool(0), ArgumentOutOfRangeError);
    EXPECT_THROW(WorkerPool(WorkerPool::kMaxThreads + 1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine

// The worker pool starts threads for work and lets them end once it has waited idle.
#include "engine/assets/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {
// Polls until the pool has no thread left; false after a generous cap for a busy machine.
bool waitForNoThreads(const WorkerPool& pool) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (pool.liveThreads() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  return pool.liveThreads() == 0;
}
}  // namespace

TEST(WorkerPool, ThreadsStartForWorkEndWhenIdleAndStartAgain) {
  WorkerPool pool(3, 50ms);
  EXPECT_EQ(pool.liveThreads(), 0u);  // nothing to do, nothing running
  std::atomic<int> done{0};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first work" : "after the threads ended");
    for (int i = 0; i < 20; ++i) pool.submit([&] {
      std::this_thread::sleep_for(1ms);
      ++done;
    });
    pool.waitIdle();
    EXPECT_EQ(done.load(), 20 * (round + 1));
    EXPECT_GE(pool.liveThreads(), 1u);
    EXPECT_LE(pool.liveThreads(), 3u);
    EXPECT_TRUE(waitForNoThreads(pool)) << pool.liveThreads() << " threads still alive";
  }
}

TEST(WorkerPool, WorkSubmittedFromAJobStillRuns) {
  WorkerPool pool(1, 20ms);
  std::atomic<bool> inner{false};
  pool.submit([&] { pool.submit([&] { inner = true; }); });
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!inner && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(inner);
  EXPECT_TRUE(waitForNoThreads(pool));
}

TEST(WorkerPool, DestroyedWhileThreadsWaitOrHaveEnded) {
  std::atomic<int> done{0};
  {
    WorkerPool waiting(2, 10s);
    waiting.submit([&] { ++done; });
    waiting.waitIdle();
  }  // a waiting thread is woken and joined
  {
    WorkerPool ended(2, 1ms);
    ended.submit([&] { ++done; });
    ended.waitIdle();
    EXPECT_TRUE(waitForNoThreads(ended));
  }  // ended threads not yet reaped are joined
  EXPECT_EQ(done.load(), 2);
}

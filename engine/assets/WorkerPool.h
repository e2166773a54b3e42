#pragma once
// A small pool of threads for blocking work (reading and decoding asset files), so the
// main thread never waits on the disk or a decoder. Jobs run in the order submitted; a
// job hands its result to the main thread itself (MainThreadQueue). It knows nothing
// about assets.
//
// Threads start on demand, up to the pool's size, and wait on a condition (never spin)
// while the queue is empty; one that has waited idleTimeout with nothing to do ends, so a
// resting game keeps no worker threads or stacks. New work starts them again.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  static constexpr std::chrono::milliseconds DEFAULT_IDLE_TIMEOUT{2000};

  // The process-wide pool: up to hardware_concurrency - 1 threads (at least 1), one core
  // left to the main thread.
  static WorkerPool& shared();

  explicit WorkerPool(std::size_t threads, std::chrono::milliseconds idleTimeout = DEFAULT_IDLE_TIMEOUT);
  // Jobs not yet started are dropped; running ones are waited for.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(std::function<void()> job);
  // Blocks until every submitted job has finished (tests and shutdown).
  void waitIdle();
  // The most threads the pool runs at once.
  std::size_t threadCount() const { return m_maxThreads; }
  // Threads alive now (running a job or waiting for one).
  std::size_t liveThreads() const;

 private:
  void run();
  // Under m_mutex: joins threads that have ended.
  void reapEnded(std::vector<std::thread>& out);

  std::size_t m_maxThreads;
  std::chrono::milliseconds m_idleTimeout;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_jobs;
  std::size_t m_running = 0;  // jobs under way
  std::size_t m_waiting = 0;  // threads waiting for a job
  bool m_stopping = false;
  std::vector<std::thread> m_threads;              // live threads
  std::vector<std::thread::id> m_ended;            // threads that left run(), not yet joined
};

}  // namespace engine

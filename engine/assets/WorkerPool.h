#pragma once
// A small pool of threads for blocking work (reading and decoding asset files), so the
// main thread never waits on the disk or a decoder. Jobs run in the order submitted; a
// job hands its result to the main thread itself (MainThreadQueue). It knows nothing
// about assets.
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
  // The process-wide pool: hardware_concurrency - 1 threads (at least 1), one core
  // left to the main thread.
  static WorkerPool& shared();

  explicit WorkerPool(std::size_t threads);
  // Jobs not yet started are dropped; running ones are waited for.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(std::function<void()> job);
  // Blocks until every submitted job has finished (tests and shutdown).
  void waitIdle();
  std::size_t threadCount() const { return m_threads.size(); }

 private:
  void run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_jobs;
  std::size_t m_running = 0;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace engine

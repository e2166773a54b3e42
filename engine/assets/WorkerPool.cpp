/*
 * Hands jobs from submit to threads looping in run(), which take one at a time under m_mutex and
 * execute it with the mutex released. That mutex guards the queue, the counters and the thread
 * lists. A thread that times out only records its id in m_ended; a later submit or the destructor
 * joins it.
 */
#include "engine/assets/WorkerPool.h"

#include <SDL_thread.h>

#include <algorithm>
#include <string>

#include "engine/core/Guarded.h"

namespace engine {

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool([] {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::size_t(cores - 1) : std::size_t(1);
  }());
  return pool;
}

WorkerPool::WorkerPool(std::size_t threads, std::chrono::milliseconds idleTimeout)
    : m_maxThreads(threads ? threads : 1), m_idleTimeout(idleTimeout) {}

WorkerPool::~WorkerPool() {
  std::deque<std::function<void()>> dropped;
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    dropped.swap(m_jobs);
    threads.swap(m_threads);
  }
  m_wake.notify_all();
  for (auto& thread : threads) thread.join();
}

// Only moves the ended threads into out; the caller joins them once m_mutex is released.
void WorkerPool::reapEnded(std::vector<std::thread>& out) {
  for (const std::thread::id id : m_ended) {
    auto it = std::find_if(m_threads.begin(), m_threads.end(), [id](const std::thread& t) { return t.get_id() == id; });
    if (it == m_threads.end()) continue;
    out.push_back(std::move(*it));
    m_threads.erase(it);
  }
  m_ended.clear();
}

void WorkerPool::submit(std::function<void()> job) {
  std::vector<std::thread> ended;
  {
    std::lock_guard lock(m_mutex);
    if (m_stopping) return;
    m_jobs.push_back(std::move(job));
    // Must precede the size test below: in a pool of 1 whose thread timed out, m_threads would
    // still hold 1, and no thread would start for the job.
    reapEnded(ended);
    // A waiting thread takes the job; otherwise one more starts while there is room.
    if (m_waiting < m_jobs.size() && m_threads.size() < m_maxThreads) m_threads.emplace_back([this] { run(); });
  }
  m_wake.notify_one();
  for (auto& thread : ended) thread.join();  // they have left run() already
}

// Must not be called from a job: that job counts in m_running, so the wait would never end.
void WorkerPool::waitIdle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

std::size_t WorkerPool::liveThreads() const {
  std::lock_guard lock(m_mutex);
  return m_threads.size() - m_ended.size();
}

void WorkerPool::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      ++m_waiting;
      // Returns the predicate's value, so a job that arrives just as the timeout expires is still
      // taken.
      const bool woken = m_wake.wait_for(lock, m_idleTimeout, [this] { return m_stopping || !m_jobs.empty(); });
      --m_waiting;
      if (m_stopping) break;
      if (!woken) {
        m_ended.push_back(std::this_thread::get_id());  // joined by the next submit or the destructor
        break;
      }
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
      // Raised under the same lock as the pop, so waitIdle cannot find the queue empty and
      // m_running 0 while a job is in hand.
      ++m_running;
    }
    guarded("[ WorkerPool ] : job threw", job);
    job = nullptr;  // release what the job captured before reporting idle
    {
      std::lock_guard lock(m_mutex);
      --m_running;
      if (m_jobs.empty() && m_running == 0) m_idle.notify_all();
    }
  }
  // Decoders report through SDL's per-thread error buffer, which only SDL's own threads free.
  SDL_TLSCleanup();
}

}  // namespace engine

#include "engine/assets/WorkerPool.h"

#include <SDL_thread.h>

#include <exception>
#include <string>

#include "engine/core/Trace.h"

namespace engine {

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool([] {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::size_t(cores - 1) : std::size_t(1);
  }());
  return pool;
}

WorkerPool::WorkerPool(std::size_t threads) {
  if (threads == 0) threads = 1;
  for (std::size_t i = 0; i < threads; ++i) m_threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    dropped.swap(m_jobs);
  }
  m_wake.notify_all();
  for (auto& thread : m_threads) thread.join();
}

void WorkerPool::submit(std::function<void()> job) {
  {
    std::lock_guard lock(m_mutex);
    if (m_stopping) return;
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void WorkerPool::waitIdle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

void WorkerPool::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_stopping) break;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
      ++m_running;
    }
    try {
      job();
    } catch (const std::exception& e) {
      trace(std::string("[ WorkerPool ] : job threw: ") + e.what());
    } catch (...) {
      trace("[ WorkerPool ] : job threw");
    }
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

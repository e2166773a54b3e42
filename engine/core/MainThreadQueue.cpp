#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Trace.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(g_mutex);
  g_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    batch.swap(g_tasks);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      trace(std::string("[ MainThreadQueue ] : task threw: ") + e.what());
    } catch (...) {
      trace("[ MainThreadQueue ] : task threw");
    }
  }
  batch.clear();
  std::lock_guard lock(g_mutex);
  if (g_tasks.empty() && g_tasks.capacity() < batch.capacity()) g_tasks.swap(batch);  // keep the room
}

void MainThreadQueue::reserve(std::size_t tasks) {
  std::lock_guard lock(g_mutex);
  g_tasks.reserve(tasks);
}

std::size_t MainThreadQueue::pending() {
  std::lock_guard lock(g_mutex);
  return g_tasks.size();
}

}  // namespace engine

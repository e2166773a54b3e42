#include "engine/core/MainThreadQueue.h"

#include <string>

#include "engine/core/Guarded.h"

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
  bool waiting = false;  // the main thread rests until the next post
  MainThreadQueue::Waker waker = nullptr;
};
// Never destroyed: a worker (a decoder, a bundle loader) may still post while the process
// exits, after the static objects are gone.
Queue& queue() {
  static Queue* const instance = new Queue;
  return *instance;
}
}  // namespace

void MainThreadQueue::post(std::function<void()> task) {
  Waker wake = nullptr;
  {
    std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
    if (queue().waiting) wake = queue().waker;
    queue().waiting = false;  // one wake per wait
  }
  if (wake) wake();
}

void MainThreadQueue::setWaker(Waker waker) {
  std::lock_guard lock(queue().mutex);
  queue().waker = waker;
}

bool MainThreadQueue::beginWait() {
  std::lock_guard lock(queue().mutex);
  queue().waiting = queue().tasks.empty();
  return queue().waiting;
}

void MainThreadQueue::endWait() {
  std::lock_guard lock(queue().mutex);
  queue().waiting = false;
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(queue().mutex);
    batch.swap(queue().tasks);
  }
  for (auto& task : batch) {
    guarded("[ MainThreadQueue ] : task threw", task);
  }
  batch.clear();
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  if (q.tasks.empty() && q.tasks.capacity() < batch.capacity()) q.tasks.swap(batch);  // keep the room
}

void MainThreadQueue::reserve(std::size_t tasks) {
  std::lock_guard lock(queue().mutex);
  queue().tasks.reserve(tasks);
}

std::size_t MainThreadQueue::pending() {
  std::lock_guard lock(queue().mutex);
  return queue().tasks.size();
}

}  // namespace engine

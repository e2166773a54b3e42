#pragma once
// A stalled disk for the background writer: while one of these lives, the writer's thread
// stops before each file until open() (the destructor opens). It records the files the writer
// came to, in order.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/BackgroundWriter.h"

namespace pellowin::testing {

class WriterGate {
 public:
  WriterGate() {
    // The writer's thread may still be leaving the hook when the gate goes: it holds the state.
    engine::BackgroundWriter::setBeforeWriteForTests([state = m_state](const std::string& path) {
      std::unique_lock lock(state->mutex);
      state->written.push_back(path);
      state->change.notify_all();
      state->change.wait(lock, [&] { return state->open; });
    });
  }
  ~WriterGate() {
    open();
    engine::BackgroundWriter::setBeforeWriteForTests({});
  }
  WriterGate(const WriterGate&) = delete;
  WriterGate& operator=(const WriterGate&) = delete;

  void open() {
    std::lock_guard lock(m_state->mutex);
    m_state->open = true;
    m_state->change.notify_all();
  }
  // Waits until the writer stands at the gate with its first file; false when it has not
  // come within a generous cap (nothing was handed to it).
  bool awaitFirst() {
    std::unique_lock lock(m_state->mutex);
    return m_state->change.wait_for(lock, std::chrono::seconds(20), [this] { return !m_state->written.empty(); });
  }
  std::vector<std::string> written() {
    std::lock_guard lock(m_state->mutex);
    return m_state->written;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable change;
    bool open = false;
    std::vector<std::string> written;  // the files the writer came to, in order
  };
  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace pellowin::testing

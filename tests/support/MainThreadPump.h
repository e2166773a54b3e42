#pragma once
// Waiting in tests for work that other threads finish: pumpUntil drains the main-thread
// queue as the frame loop would, waitUntil leaves it alone (to see what is posted before
// anything runs). Both give up after a cap, returning false, so a fault fails the test
// instead of hanging it.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace pellowin::testing {

inline bool pumpUntil(const std::function<bool()>& done, int maxFrames = 20000) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    engine::MainThreadQueue::drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

inline bool waitUntil(const std::function<bool()>& done, int maxMilliseconds = 20000) {
  for (int waited = 0; waited < maxMilliseconds; ++waited) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace pellowin::testing

/*
 * Sleeps the calling thread for frame pacing, or rests it in SDL's event wait.
 */
#include "engine/runtime/SdlFrameWaiter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

void SdlFrameWaiter::sleep(std::uint64_t microseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

void SdlFrameWaiter::waitForEvent(std::uint64_t milliseconds) {
  // Clamped before the cast, so a huge wait cannot turn into a negative int.
  const auto timeout = static_cast<int>(std::min<std::uint64_t>(milliseconds, 1u << 30));
  SDL_WaitEventTimeout(nullptr, std::max(timeout, 1));  // leaves the event queued
}

}  // namespace engine

#pragma once
// The app's FrameWaiter: a precise sleep for pacing, SDL_WaitEventTimeout for rest (the
// process sleeps in the window system's event wait until input, a pushed event or the
// time limit).
#include "engine/runtime/FrameWaiter.h"

namespace engine {

class SdlFrameWaiter : public FrameWaiter {
 public:
  void sleep(std::uint64_t microseconds) override;
  void waitForEvent(std::uint64_t milliseconds) override;
};

}  // namespace engine

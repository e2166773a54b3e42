#pragma once
// How the frame loop spends the time between frames: the seam between the loop's deadlines
// and real sleeping. The app waits on SDL (SdlFrameWaiter); tests on a manual clock use a
// ManualFrameWaiter, which moves the clock to the wake time instead of sleeping.
#include <cstdint>

namespace engine {

class FrameWaiter {
 public:
  virtual ~FrameWaiter() = default;
  // Frame pacing: returns after that long; events wait for the next frame.
  virtual void sleep(std::uint64_t microseconds) = 0;
  // Rest: returns once an SDL event is queued (a wake posted from another thread included)
  // or after that long.
  virtual void waitForEvent(std::uint64_t milliseconds) = 0;
};

}  // namespace engine

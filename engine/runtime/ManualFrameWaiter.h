#pragma once
// A FrameWaiter for tests on a manual clock: it never sleeps, it moves the clock to the wake
// time, and it logs every wait so tests can check the loop's deadlines. A rest ends at once
// when an SDL event is already queued.
#include <SDL.h>

#include <vector>

#include "engine/runtime/FrameWaiter.h"
#include "engine/runtime/ManualTimeSource.h"

namespace engine {

class ManualFrameWaiter : public FrameWaiter {
 public:
  struct Wait {
    bool rest = false;  // waitForEvent; else a pacing sleep
    std::uint64_t microseconds = 0;
  };

  explicit ManualFrameWaiter(ManualTimeSource& clock) : m_clock(clock) {}

  void sleep(std::uint64_t microseconds) override {
    m_waits.push_back({false, microseconds});
    m_clock.advanceMicroseconds(microseconds);
  }
  void waitForEvent(std::uint64_t milliseconds) override {
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      m_waits.push_back({true, 0});
      return;
    }
    m_waits.push_back({true, milliseconds * 1000});
    m_clock.advance(milliseconds);
  }

  const std::vector<Wait>& waits() const { return m_waits; }
  void clear() { m_waits.clear(); }

 private:
  ManualTimeSource& m_clock;
  std::vector<Wait> m_waits;
};

}  // namespace engine

#pragma once
// The runtime's millisecond clock. The app reads the system clock; tests drive a manual one
// by hand, so everything timed by the runtime (frame lengths, the freezable timeouts that
// read it on each tick) can be stepped without waiting.
#include <cstdint>

namespace engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Milliseconds since an arbitrary start; never goes backwards.
  virtual std::uint64_t milliseconds() const = 0;
  // The same clock finer, for frame pacing: the start may differ from milliseconds().
  virtual std::uint64_t microseconds() const { return milliseconds() * 1000; }
};

}  // namespace engine

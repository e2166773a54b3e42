#pragma once
// A clock that moves only when told to: tests step time by hand.
#include "engine/runtime/TimeSource.h"

namespace engine {

class ManualTimeSource : public TimeSource {
 public:
  explicit ManualTimeSource(std::uint64_t start = 0) : m_nowUs(start * 1000) {}

  std::uint64_t milliseconds() const override { return m_nowUs / 1000; }
  std::uint64_t microseconds() const override { return m_nowUs; }
  void advance(std::uint64_t milliseconds) { m_nowUs += milliseconds * 1000; }
  void advanceMicroseconds(std::uint64_t microseconds) { m_nowUs += microseconds; }
  // Ignored when it would move the clock backwards.
  void set(std::uint64_t milliseconds) {
    if (milliseconds * 1000 > m_nowUs) m_nowUs = milliseconds * 1000;
  }

 private:
  std::uint64_t m_nowUs;
};

}  // namespace engine

#pragma once
// A clock that moves only when told to: tests step time by hand.
#include "engine/runtime/TimeSource.h"

namespace engine {

class ManualTimeSource : public TimeSource {
 public:
  explicit ManualTimeSource(std::uint64_t start = 0) : m_now(start) {}

  std::uint64_t milliseconds() const override { return m_now; }
  void advance(std::uint64_t milliseconds) { m_now += milliseconds; }
  // Ignored when it would move the clock backwards.
  void set(std::uint64_t milliseconds) {
    if (milliseconds > m_now) m_now = milliseconds;
  }

 private:
  std::uint64_t m_now;
};

}  // namespace engine

#pragma once
// Frame pacing while something moves: frames end on the boundaries of the display's period
// on the monotonic clock. A frame shorter than the period sleeps to the next boundary, a
// longer one sleeps none and the next keeps the cadence; a frame more than a period behind
// starts a new cadence rather than a burst of catch-up frames. Where presenting waits for
// vsync, a presenting frame sleeps none; presents that come back sooner than half a period,
// three in a row, show that the driver does not honour it, and pacing sleeps from then on.
// Pure arithmetic on microseconds: the runtime sleeps what it says.
#include <cstdint>
#include <optional>

namespace engine {

class FramePacer {
 public:
  static constexpr double DEFAULT_REFRESH_HZ = 60;

  explicit FramePacer(double refreshHz = DEFAULT_REFRESH_HZ);  // 0 or less: unknown, 60
  std::uint64_t periodMicroseconds() const { return m_period; }
  void setPresentsWaitForVsync(bool waits) { m_vsync = waits; }
  bool trustsVsync() const { return m_vsync; }

  // A frame that started at startUs ended at nowUs (presented: it presented): how long to
  // sleep before the next.
  std::uint64_t sleepAfterFrame(std::uint64_t startUs, std::uint64_t nowUs, bool presented);
  // The loop rested: the next frame starts a new cadence.
  void rest();

 private:
  std::uint64_t m_period;
  bool m_vsync = false;
  std::optional<std::uint64_t> m_boundary;     // the end of the frame being paced
  std::optional<std::uint64_t> m_lastPresent;  // of the previous paced frame
  int m_shortPresents = 0;
};

}  // namespace engine

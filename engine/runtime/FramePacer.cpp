/*
 * Turns frame times into sleep lengths by moving a boundary on one period per frame, unless a
 * vsynced present or a long delay sets it anew.
 */
#include "engine/runtime/FramePacer.h"

#include <cmath>

#include "engine/core/Trace.h"

namespace engine {

FramePacer::FramePacer(double refreshHz)
    : m_period(static_cast<std::uint64_t>(std::llround(1e6 / (refreshHz > 0 ? refreshHz : DEFAULT_REFRESH_HZ)))) {}

std::uint64_t FramePacer::sleepAfterFrame(std::uint64_t startUs, std::uint64_t nowUs, bool presented) {
  m_boundary = m_boundary ? *m_boundary + m_period : startUs + m_period;
  if (m_vsync && presented) {
    const bool shortPresent = m_lastPresent && nowUs - *m_lastPresent < m_period / 2;
    m_lastPresent = nowUs;
    m_shortPresents = shortPresent ? m_shortPresents + 1 : 0;
    if (m_shortPresents >= 3) {
      m_vsync = false;
      trace("[ FramePacer ] : presents do not wait for vsync; frames are paced by sleeping");
    } else {
      m_boundary = nowUs;  // the present came back at the display's refresh
      return 0;
    }
  }
  // At 60 Hz the period is 16667: a first frame from 0 to 10000 sleeps 6667, while one ending at
  // 20000 sleeps none and leaves the next boundary at 33334.
  if (*m_boundary > nowUs) return *m_boundary - nowUs;
  if (nowUs - *m_boundary >= m_period) m_boundary = nowUs;  // far behind: a new cadence
  return 0;
}

void FramePacer::rest() {
  m_boundary.reset();
  m_lastPresent.reset();
  m_shortPresents = 0;
}

}  // namespace engine

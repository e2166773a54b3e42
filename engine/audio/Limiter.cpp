#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Closer than this (-80 dB), the recovering gain has arrived: it becomes exactly what is
// wanted (1 once the mix is quiet again) instead of creeping on towards it.
constexpr double SETTLED = 1e-4;

float requiredGain(const float* frame) {
  const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
  return peak > Limiter::CEILING ? Limiter::CEILING / peak : 1.0f;
}

}  // namespace

Limiter::Limiter(int rate)
    : m_lookahead(std::max(1, static_cast<int>(std::lround(LOOKAHEAD_MS * std::max(rate, 1) / 1000)))),
      m_release(std::exp(-1000.0 / (RELEASE_MS * std::max(rate, 1)))),
      m_pastRequired(static_cast<std::size_t>(m_lookahead), 1.0f),
      m_required(static_cast<std::size_t>(MAX_FRAMES + 2 * m_lookahead)),
      m_minimumQueue(m_required.size()),
      m_smoothed(static_cast<std::size_t>(MAX_FRAMES + m_lookahead)) {}

void Limiter::process(float* block, int frames, const float* ahead) {
  frames = std::min(frames, MAX_FRAMES);
  if (frames <= 0) return;
  const int span = frames + m_lookahead;  // the frames whose smoothed gain the block needs

  // m_required[k] is the gain that frame k - m_lookahead wants: the last m_lookahead frames
  // played, this block, then the look-ahead.
  std::copy(m_pastRequired.begin(), m_pastRequired.end(), m_required.begin());
  bool limiting = m_envelope < 1;  // a peak of the last few frames still holds the gain down
  for (int m = 0; m < span; ++m) {
    const float wanted = requiredGain(m < frames ? block + 2 * m : ahead + 2 * (m - frames));
    m_required[static_cast<std::size_t>(m_lookahead + m)] = wanted;
    limiting |= wanted < 1;
  }
  // A quiet mix passes untouched, and the last frames played all wanted 1.
  if (!limiting) return;

  // The smoothed gain of frame m follows the lowest gain wanted from m_lookahead frames before
  // it up to m: down at once, up over the release. (A running minimum: a queue of indices
  // whose wanted gains rise from the front.)
  int head = 0, tail = 0;
  double envelope = m_envelope;
  for (int k = 0; k < m_lookahead + span; ++k) {
    const float wanted = m_required[static_cast<std::size_t>(k)];
    while (tail > head && m_required[static_cast<std::size_t>(m_minimumQueue[tail - 1])] >= wanted) --tail;
    m_minimumQueue[static_cast<std::size_t>(tail++)] = k;
    const int m = k - m_lookahead;
    if (m < 0) continue;
    while (m_minimumQueue[static_cast<std::size_t>(head)] < m) ++head;
    const double held = m_required[static_cast<std::size_t>(m_minimumQueue[static_cast<std::size_t>(head)])];
    envelope = held < envelope ? held : held - (held - envelope) * m_release;
    if (held - envelope < SETTLED) envelope = held;
    m_smoothed[static_cast<std::size_t>(m)] = envelope;
  }
  m_envelope = m_smoothed[static_cast<std::size_t>(frames - 1)];

  // The gain of frame i is the mean smoothed gain of frames i to i + m_lookahead: every one of
  // them is at most what frame i wants, and a drop becomes a ramp over the look-ahead.
  const int window = m_lookahead + 1;
  double sum = 0;
  int belowOne = 0;
  for (int m = 0; m < window; ++m) {
    sum += m_smoothed[static_cast<std::size_t>(m)];
    belowOne += m_smoothed[static_cast<std::size_t>(m)] < 1;
  }
  for (int i = 0; i < frames; ++i) {
    float gain = belowOne == 0 ? 1.0f : static_cast<float>(sum / window);
    gain = std::min(gain, m_required[static_cast<std::size_t>(m_lookahead + i)]);  // rounding lets no peak by
    if (gain < 1) {
      block[2 * i] *= gain;
      block[2 * i + 1] *= gain;
    }
    if (i + 1 < frames) {
      const double entering = m_smoothed[static_cast<std::size_t>(i + window)];
      const double leaving = m_smoothed[static_cast<std::size_t>(i)];
      sum += entering - leaving;
      belowOne += static_cast<int>(entering < 1) - static_cast<int>(leaving < 1);
    }
  }
  std::copy_n(m_required.begin() + frames, m_lookahead, m_pastRequired.begin());
}

}  // namespace engine

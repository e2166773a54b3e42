#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Limiter;

namespace {

constexpr int RATE = 48000;

// A stereo signal as the mixer sums it, both sides alike: `level` throughout, with `peak` at
// frame `at`.
std::vector<float> steadyWithAPeak(std::size_t frames, float level, std::size_t at, float peak) {
  std::vector<float> s(2 * frames, level);
  s[2 * at] = s[2 * at + 1] = peak;
  return s;
}

// The signal through a limiter in blocks of `block` frames, each handed the frames that truly
// follow it (silence past the end), as the mixer's look-ahead would be when nothing changes.
std::vector<float> limited(const std::vector<float>& signal, int block) {
  Limiter limiter(RATE);
  std::vector<float> out = signal;
  std::vector<float> ahead(2 * static_cast<std::size_t>(limiter.lookahead()));
  const std::size_t frames = signal.size() / 2;
  for (std::size_t at = 0; at < frames; at += static_cast<std::size_t>(block)) {
    const std::size_t n = std::min(frames - at, static_cast<std::size_t>(block));
    for (std::size_t i = 0; i < ahead.size(); ++i) {
      const std::size_t from = 2 * (at + n) + i;
      ahead[i] = from < signal.size() ? signal[from] : 0.0f;
    }
    limiter.process(out.data() + 2 * at, static_cast<int>(n), ahead.data());
  }
  return out;
}

}  // namespace

// A lone peak over full scale in a steady signal: the gain starts down no earlier than the
// look-ahead before it, reaches the ceiling right at the peak, moves by small steps all the
// way, and comes back up; whatever the block size, and the same on both sides.
TEST(Limiter, MeetsAPeakAtTheCeilingWithAGainThatRampsAheadOfIt) {
  constexpr std::size_t FRAMES = 4000, PEAK_AT = 1000;
  constexpr float LEVEL = 0.5f, PEAK = 2.0f;
  const auto signal = steadyWithAPeak(FRAMES, LEVEL, PEAK_AT, PEAK);
  const auto lookahead = static_cast<std::size_t>(Limiter(RATE).lookahead());
  // The deepest drop, spread over the look-ahead.
  const double largestStep = (1.0 - Limiter::CEILING / PEAK) / static_cast<double>(lookahead + 1) + 1e-6;
  for (const int block : {1, 37, 480, Limiter::MAX_FRAMES}) {
    const auto out = limited(signal, block);
    for (std::size_t f = 0; f + lookahead < PEAK_AT; ++f) ASSERT_EQ(out[2 * f], LEVEL) << "block " << block << " frame " << f;
    EXPECT_LE(out[2 * PEAK_AT], Limiter::CEILING) << block;
    EXPECT_GT(out[2 * PEAK_AT], 0.999f * Limiter::CEILING) << "met at the ceiling, not below: block " << block;
    double previous = 1;
    for (std::size_t f = 0; f < FRAMES; ++f) {
      ASSERT_EQ(out[2 * f], out[2 * f + 1]) << "block " << block << " frame " << f;
      const double gain = out[2 * f] / signal[2 * f];
      ASSERT_LE(std::fabs(gain - previous), largestStep) << "block " << block << " frame " << f;
      previous = gain;
    }
    EXPECT_LT(out[2 * (PEAK_AT + 1)], LEVEL) << "the gain holds a while after the peak: block " << block;
    EXPECT_GT(out[2 * (FRAMES - 1)], out[2 * (PEAK_AT + lookahead + 1)]) << "and comes back up: block " << block;
  }
}

// A block that starts loud with no warning in the look-ahead before it: the gain drops at its
// first frame, and no frame reaches the ceiling.
TEST(Limiter, ALoudStartWithoutWarningStillNeverPassesTheCeiling) {
  Limiter limiter(RATE);
  std::vector<float> ahead(2 * static_cast<std::size_t>(limiter.lookahead()), 0.0f);
  std::vector<float> quiet(2 * 256, 0.0f);
  limiter.process(quiet.data(), 256, ahead.data());
  std::vector<float> loud(2 * 256, 3.0f);
  std::fill(ahead.begin(), ahead.end(), 3.0f);
  limiter.process(loud.data(), 256, ahead.data());
  for (const float v : loud) {
    ASSERT_LE(v, Limiter::CEILING);
    ASSERT_GT(v, 0.999f * Limiter::CEILING);
  }
}

#pragma once
// The master bus's peak limiter: it holds the mix under CEILING, a little below full scale,
// by turning the gain down smoothly, and leaves a mix that stays under it untouched (gain
// exactly 1), so one sound alone plays at its own level.
//
// The gain comes down ahead of a peak, not at it: with each block the mixer hands over the
// frames that would follow if nothing changed (its voices mixed on a little further), so the
// gain ramps down over up to LOOKAHEAD_MS and meets the peak at the ceiling, with no delay
// added to the output. It recovers over about RELEASE_MS. A sound that starts loud on the very
// first frame of a block gives no warning: the gain then drops at that frame, and still never
// lets the peak through.
//
// Stereo-linked (one gain for both sides). Mixing side only: process() neither allocates nor
// locks.
#include <vector>

namespace engine {

class Limiter {
 public:
  static constexpr float CEILING = 0.944f;  // about -0.5 dBFS, above every sound's own peak
  static constexpr int MAX_FRAMES = 1024;   // the most frames one process() takes
  static constexpr double LOOKAHEAD_MS = 2;
  static constexpr double RELEASE_MS = 150;

  explicit Limiter(int rate);

  // Frames of look-ahead process() wants after each block.
  int lookahead() const { return m_lookahead; }
  // Limits `frames` frames (at most MAX_FRAMES) of interleaved stereo in place; `ahead` holds
  // the lookahead() stereo frames expected to follow them.
  void process(float* block, int frames, const float* ahead);

 private:
  const int m_lookahead;
  const double m_release;  // how much of the distance to the wanted gain stays, per frame
  // The gain each of the last m_lookahead frames wanted (oldest first), and the smoothed gain
  // at the last frame: what the next block goes on from.
  std::vector<float> m_pastRequired;
  double m_envelope = 1;
  // Scratch for one block, made once: wanted gains from m_lookahead frames back to the end of
  // the look-ahead, their running minimum, and the smoothed gain.
  std::vector<float> m_required;
  std::vector<int> m_minimumQueue;
  std::vector<double> m_smoothed;
};

}  // namespace engine

/*
 * Mixes, scales, fades and trims sample buffers in place.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void mixInto(Samples& out, const Samples& part, std::size_t at, float gain) {
  if (out.size() < at + part.size()) out.resize(at + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) out[at + i] += part[i] * gain;
}

void mixIntoLoop(Samples& loop, const Samples& part, std::size_t at, float gain) {
  // An empty loop would make the modulo below divide by zero.
  if (loop.empty()) return;
  // With 10 frames, a 4-frame part at 8 lands on 8, 9, 0 and 1.
  for (std::size_t i = 0; i < part.size(); ++i) loop[(at + i) % loop.size()] += part[i] * gain;
}

void normalize(Samples& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  // Near-silence is left alone, since the gain would be huge or infinite.
  if (largest <= 1e-9f) return;
  const float gain = peak / largest;
  for (float& s : samples) s *= gain;
}

void fadeEdges(Samples& samples, double inSeconds, double outSeconds, int rate) {
  const std::size_t in = std::min(framesFor(inSeconds, rate), samples.size());
  const std::size_t out = std::min(framesFor(outSeconds, rate), samples.size());
  // For 4 frames the gains are 0, 0.25, 0.5 and 0.75. Where the two fades overlap, their gains
  // multiply.
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void trimSilence(Samples& samples, float threshold) {
  auto loud = [threshold](float s) { return std::fabs(s) >= threshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) {
    samples.clear();
    return;
  }
  // base() points one past the last loud frame, so that frame is kept, and so are quiet frames
  // between loud ones.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  samples = Samples(first, last);
}

}  // namespace soundgen

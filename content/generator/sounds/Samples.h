#pragma once
// Mono float sample buffers and the few operations every generated sound shares.
#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int RATE = 44100;  // base sounds: mono, 44.1 kHz

using Samples = std::vector<float>;

inline std::size_t framesFor(double seconds, int rate = RATE) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * rate + 0.5);
}

// Adds `part` into `out` from frame `at`, growing `out` as needed.
void mixInto(Samples& out, const Samples& part, std::size_t at, float gain = 1.0f);
// The same, but frames past the end wrap to the beginning: how a seamless loop is built.
void mixIntoLoop(Samples& loop, const Samples& part, std::size_t at, float gain = 1.0f);
// Scales so that the largest magnitude is `peak`; silence stays silence.
void normalize(Samples& samples, float peak);
// Linear fades at both ends, so a sound never starts or stops with a click.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds, int rate = RATE);
// Drops leading and trailing frames quieter than `threshold`.
void trimSilence(Samples& samples, float threshold);

}  // namespace soundgen

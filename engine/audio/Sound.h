#pragma once
// A decoded sound: interleaved float PCM at the mixer's rate. Shared, so a playing or
// registered sound stays valid after its store lets it go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sound {
 public:
  // Decodes WAV, OGG, FLAC or MP3 bytes (MP3 through libsndfile's mpg123 support) and
  // converts them to `rate` Hz stereo; a file cut short in its samples gives what it holds.
  // nullptr, with a trace, when the bytes do not decode. Safe on worker threads.
  static std::shared_ptr<Sound> decode(const std::vector<std::uint8_t>& bytes, int rate,
                                       const std::string& nameForTrace);
  // Wraps ready samples (interleaved stereo at `rate`).
  Sound(std::vector<float> interleavedStereo, int rate) : m_samples(std::move(interleavedStereo)), m_rate(rate) {}

  static constexpr int CHANNELS = 2;
  // The rate every sound is decoded to unless the device says otherwise.
  static constexpr int DEFAULT_RATE = 48000;

  int rate() const { return m_rate; }
  std::size_t frames() const { return m_samples.size() / CHANNELS; }
  double lengthMs() const { return m_rate ? 1000.0 * static_cast<double>(frames()) / m_rate : 0; }
  const std::vector<float>& samples() const { return m_samples; }

 private:
  std::vector<float> m_samples;
  int m_rate;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace engine

#pragma once
// A decoded sound: 16-bit PCM at the mixer's rate, mono or stereo as the file was (mono
// plays on both sides), which keeps the game's many short sounds small in memory. Shared,
// so a playing or registered sound stays valid after its store lets it go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sound {
 public:
  // Decodes WAV, OGG, FLAC or MP3 bytes (MP3 through libsndfile's mpg123 support) and
  // converts them to `rate` Hz, mono kept mono and anything wider made stereo; a file cut
  // short in its samples gives what it holds.
  // nullptr, with a trace, when the bytes do not decode. Safe on worker threads.
  static std::shared_ptr<Sound> decode(const std::vector<std::uint8_t>& bytes, int rate,
                                       const std::string& nameForTrace);
  // The same sound's length at `rate` without its samples, read from the file's header (for
  // a mixer that nobody hears): it plays as silence for as long as the decoded one would.
  // A header without a frame count is decoded once to learn the length. nullptr as decode.
  static std::shared_ptr<Sound> measure(const std::vector<std::uint8_t>& bytes, int rate,
                                        const std::string& nameForTrace);
  // A sound of `frames` frames of silence that holds no samples.
  static std::shared_ptr<Sound> silent(std::size_t frames, int channels, int rate);
  // Wraps ready samples (interleaved stereo at `rate`, -1..1).
  Sound(const std::vector<float>& interleavedStereo, int rate);
  // Wraps 16-bit samples of 1 or 2 interleaved channels.
  Sound(std::vector<std::int16_t> pcm, int channels, int rate);

  // The mixer's output is stereo.
  static constexpr int CHANNELS = 2;
  // The rate every sound is decoded to unless the device says otherwise.
  static constexpr int DEFAULT_RATE = 48000;

  int rate() const { return m_rate; }
  int channels() const { return m_channels; }
  std::size_t frames() const { return m_frames; }
  // False for a measured or silent sound: it plays, but as silence.
  bool hasSamples() const { return !m_pcm.empty(); }
  double lengthMs() const { return m_rate ? 1000.0 * static_cast<double>(frames()) / m_rate : 0; }
  const std::vector<std::int16_t>& pcm() const { return m_pcm; }
  // One sample as -1..1; a mono sound gives the same value on both channels.
  float sample(std::size_t frame, int channel) const {
    if (m_pcm.empty()) return 0;
    const std::size_t c = m_channels == 1 ? 0 : static_cast<std::size_t>(channel);
    return static_cast<float>(m_pcm[frame * static_cast<std::size_t>(m_channels) + c]) / 32768.0f;
  }

 private:
  Sound(std::size_t silentFrames, int channels, int rate);

  std::vector<std::int16_t> m_pcm;
  std::size_t m_frames = 0;
  int m_channels;
  int m_rate;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace engine

#pragma once
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"
// Helpers for the audio tests: tones, encoded files in memory, traces caught.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Trace.h"

namespace engine::test {

inline std::vector<float> sine(double hz, double seconds, int rate, float amplitude, int channels = 1) {
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> out(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          amplitude * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
  return out;
}

// Encodes samples through libsndfile into bytes in memory; empty when the format cannot be
// written by this libsndfile.
inline std::vector<std::uint8_t> encode(const std::vector<float>& samples, int channels, int rate, int format) {
  struct Out {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;
  } out;
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* u) { return static_cast<sf_count_t>(static_cast<Out*>(u)->bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* u) {
    auto* o = static_cast<Out*>(u);
    const sf_count_t size = static_cast<sf_count_t>(o->bytes.size());
    o->at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? o->at + offset : size + offset;
    if (o->at < 0) o->at = 0;
    return o->at;
  };
  io.read = [](void* ptr, sf_count_t count, void* u) {
    auto* o = static_cast<Out*>(u);
    const sf_count_t left = static_cast<sf_count_t>(o->bytes.size()) - o->at;
    const sf_count_t n = count < left ? count : (left > 0 ? left : 0);
    if (n > 0) std::memcpy(ptr, o->bytes.data() + o->at, static_cast<std::size_t>(n));
    o->at += n;
    return n;
  };
  io.write = [](const void* ptr, sf_count_t count, void* u) {
    auto* o = static_cast<Out*>(u);
    const auto end = static_cast<std::size_t>(o->at + count);
    if (end > o->bytes.size()) o->bytes.resize(end);
    std::memcpy(o->bytes.data() + o->at, ptr, static_cast<std::size_t>(count));
    o->at += count;
    return count;
  };
  io.tell = [](void* u) { return static_cast<Out*>(u)->at; };
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = format;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &out);
  if (!sf) return {};
  sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
  sf_close(sf);
  return out.bytes;
}

// A silent WAV file of that length (format: SF_FORMAT_PCM_U8, SF_FORMAT_PCM_16, ...).
inline std::vector<std::uint8_t> silentWav(double seconds, int rate, int channels = 1, int format = SF_FORMAT_PCM_U8) {
  return encode(std::vector<float>(static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels), 0.0f),
                channels, rate, SF_FORMAT_WAV | format);
}

// The top of a ramp(): half scale, well under the mixer's limiter, which lets it by untouched.
constexpr float RAMP_TOP = 0.5f;

// Stereo sound whose every frame is told apart by its value: left = RAMP_TOP * (i + 1) /
// (frames + 1), right = -left. Mixed alone at volume 1, the output names the frame that played
// (for up to some 10000 frames, which 16-bit samples still tell apart).
inline SoundPtr ramp(std::size_t frames, int rate) {
  std::vector<float> s(frames * Sound::CHANNELS);
  for (std::size_t i = 0; i < frames; ++i) {
    s[2 * i] = RAMP_TOP * static_cast<float>(i + 1) / static_cast<float>(frames + 1);
    s[2 * i + 1] = -s[2 * i];
  }
  return std::make_shared<Sound>(std::move(s), rate);
}

// Frame index a ramp() sample names, or -1 for silence.
inline long rampFrame(float left, std::size_t frames) {
  if (left == 0) return -1;
  return std::lround(left / RAMP_TOP * static_cast<float>(frames + 1)) - 1;
}

using TraceCapture = pellowin::testing::TraceCapture;

}  // namespace engine::test

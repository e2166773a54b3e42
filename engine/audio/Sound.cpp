#include "engine/audio/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/Trace.h"

namespace engine {
namespace {

struct MemoryFile {
  const std::vector<std::uint8_t>* bytes;
  sf_count_t position = 0;
};

sf_count_t memLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size()); }
sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t size = memLength(user);
  sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->position + offset : size + offset;
  f->position = to < 0 ? 0 : (to > size ? size : to);
  return f->position;
}
sf_count_t memRead(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t left = memLength(user) - f->position;
  const sf_count_t n = count < left ? count : left;
  if (n > 0) std::memcpy(out, f->bytes->data() + f->position, static_cast<std::size_t>(n));
  f->position += n;
  return n;
}
sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// libsndfile reports a failed open through a process-wide error value; opening under one
// lock keeps the message of one worker from being read by another.
std::mutex g_openMutex;

// Reads until the decoder stops rather than trusting the header's frame count: a truncated
// or lying header must not make us allocate or read more than the bytes hold. False once the
// sound runs past maxFrames.
bool readAll(SNDFILE* sf, int channels, sf_count_t maxFrames, std::vector<float>& raw) {
  constexpr sf_count_t CHUNK = 4096;
  for (;;) {
    if (static_cast<sf_count_t>(raw.size() / static_cast<std::size_t>(channels)) > maxFrames) return false;
    const std::size_t at = raw.size();
    raw.resize(at + static_cast<std::size_t>(CHUNK * channels));
    const sf_count_t got = sf_readf_float(sf, raw.data() + at, CHUNK);
    raw.resize(at + static_cast<std::size_t>((got > 0 ? got : 0) * channels));
    if (got < CHUNK) break;
  }
  return static_cast<sf_count_t>(raw.size() / static_cast<std::size_t>(channels)) <= maxFrames;
}

// Limits that keep a hostile header from sizing the decode or the resampled copy: rates a
// sound is stored at or converted to, its length, and how many channels are read.
constexpr int MIN_RATE = 8000;
constexpr int MAX_RATE = 192000;
constexpr int MAX_SECONDS = 10 * 60;
constexpr int MAX_CHANNELS = 8;

bool rateFits(int rate) { return rate >= MIN_RATE && rate <= MAX_RATE; }

// The same scale both ways (sample() divides by 32768), so stored levels read back exactly
// to within the 16-bit step; +1.0 is the one value that clips, to 32767.
std::int16_t toPcm(float v) {
  const float scaled = std::round(std::clamp(v, -1.0f, 1.0f) * 32768.0f);
  return static_cast<std::int16_t>(std::min(scaled, 32767.0f));
}

// Mono stays mono, wider layouts become stereo (extra channels drop); any rate to `rate` by
// linear interpolation, which is transparent enough for speech and effects.
std::vector<std::int16_t> resample(const std::vector<float>& raw, int channels, int fromRate, int rate,
                                   int outChannels) {
  const std::size_t inFrames = raw.size() / static_cast<std::size_t>(channels);
  auto sampleAt = [&](std::size_t frame, int channel) {
    const int c = channel < channels ? channel : channels - 1;
    const float v = raw[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
    return std::isfinite(v) ? v : 0.0f;
  };
  const double ratio = static_cast<double>(fromRate) / rate;
  const std::size_t outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / ratio));
  const std::size_t stride = static_cast<std::size_t>(outChannels);
  std::vector<std::int16_t> out(outFrames * stride);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * ratio;
    const std::size_t f0 = static_cast<std::size_t>(at);
    const std::size_t f1 = f0 + 1 < inFrames ? f0 + 1 : f0;
    const float t = static_cast<float>(at - static_cast<double>(f0));
    for (int c = 0; c < outChannels; ++c)
      out[i * stride + static_cast<std::size_t>(c)] = toPcm(sampleAt(f0, c) * (1 - t) + sampleAt(f1, c) * t);
  }
  return out;
}

sf_count_t maxFramesAt(int rate) { return static_cast<sf_count_t>(rate) * MAX_SECONDS; }

void traceTooLong(const std::string& nameForTrace) {
  trace("[ Sound ] : \"" + nameForTrace + "\" is longer than " + std::to_string(MAX_SECONDS / 60) + " minutes; refused");
}

// Opens the bytes and checks their header against the limits: null (traced) when refused,
// so nothing is ever sized from a hostile header. A header that does not know its length
// (SF_COUNT_MAX) is judged later by what is read.
SNDFILE* openChecked(MemoryFile& file, SF_INFO& info, const std::string& nameForTrace) {
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SNDFILE* sf = nullptr;
  {
    std::lock_guard lock(g_openMutex);
    sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  }
  if (!sf) {
    trace("[ Sound ] : cannot decode \"" + nameForTrace + "\": " + sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels <= 0 || info.channels > MAX_CHANNELS || !rateFits(info.samplerate)) {
    sf_close(sf);
    trace("[ Sound ] : \"" + nameForTrace + "\" has " + std::to_string(info.channels) + " channel(s) at " +
          std::to_string(info.samplerate) + " Hz; refused (1 to " + std::to_string(MAX_CHANNELS) + " channels, " +
          std::to_string(MIN_RATE) + " to " + std::to_string(MAX_RATE) + " Hz)");
    return nullptr;
  }
  if (info.frames != SF_COUNT_MAX && info.frames > maxFramesAt(info.samplerate)) {
    sf_close(sf);
    traceTooLong(nameForTrace);
    return nullptr;
  }
  return sf;
}

}  // namespace

std::shared_ptr<Sound> Sound::decode(const std::vector<std::uint8_t>& bytes, int rate, const std::string& nameForTrace) {
  if (!rateFits(rate)) {
    trace("[ Sound ] : cannot decode \"" + nameForTrace + "\" to a rate of " + std::to_string(rate));
    return nullptr;
  }
  MemoryFile file{&bytes};
  SF_INFO info{};
  SNDFILE* sf = openChecked(file, info, nameForTrace);
  if (!sf) return nullptr;
  std::vector<float> raw;
  const bool fits = readAll(sf, info.channels, maxFramesAt(info.samplerate), raw);
  sf_close(sf);
  if (!fits) {
    traceTooLong(nameForTrace);
    return nullptr;
  }
  if (raw.empty()) {
    trace("[ Sound ] : \"" + nameForTrace + "\" holds no samples");
    return nullptr;
  }
  const int outChannels = info.channels == 1 ? 1 : 2;
  return std::make_shared<Sound>(resample(raw, info.channels, info.samplerate, rate, outChannels), outChannels, rate);
}

std::shared_ptr<Sound> Sound::measure(const std::vector<std::uint8_t>& bytes, int rate, const std::string& nameForTrace) {
  if (!rateFits(rate)) return decode(bytes, rate, nameForTrace);  // traces the same refusal
  MemoryFile file{&bytes};
  SF_INFO info{};
  SNDFILE* sf = openChecked(file, info, nameForTrace);
  if (!sf) return nullptr;
  sf_close(sf);
  // No header length (or none that can be right): decode once and keep only the length.
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    const auto decoded = decode(bytes, rate, nameForTrace);
    return decoded ? silent(decoded->frames(), decoded->channels(), rate) : nullptr;
  }
  // As decode's resampling counts its output frames.
  const double outFrames = std::floor(static_cast<double>(info.frames) * rate / info.samplerate);
  return silent(static_cast<std::size_t>(outFrames), info.channels == 1 ? 1 : 2, rate);
}

std::shared_ptr<Sound> Sound::silent(std::size_t frames, int channels, int rate) {
  return std::shared_ptr<Sound>(new Sound(frames, channels, rate));
}

Sound::Sound(std::size_t silentFrames, int channels, int rate)
    : m_frames(silentFrames), m_channels(channels == 1 ? 1 : 2), m_rate(rate) {}

Sound::Sound(const std::vector<float>& interleavedStereo, int rate) : m_channels(2), m_rate(rate) {
  m_pcm.reserve(interleavedStereo.size() & ~std::size_t{1});
  for (std::size_t i = 0; i + 1 < interleavedStereo.size(); i += 2) {
    m_pcm.push_back(toPcm(interleavedStereo[i]));
    m_pcm.push_back(toPcm(interleavedStereo[i + 1]));
  }
  m_frames = m_pcm.size() / 2;
}

Sound::Sound(std::vector<std::int16_t> pcm, int channels, int rate)
    : m_pcm(std::move(pcm)), m_channels(channels == 1 ? 1 : 2), m_rate(rate) {
  if (channels != 1 && channels != 2) m_pcm.clear();  // no other layout is stored
  m_pcm.resize(m_pcm.size() - m_pcm.size() % static_cast<std::size_t>(m_channels));
  m_frames = m_pcm.size() / static_cast<std::size_t>(m_channels);
}

}  // namespace engine

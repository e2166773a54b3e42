#include "engine/audio/Sound.h"

#include <sndfile.h>

#include <cstring>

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

}  // namespace

// Plain decode into stereo; conversion of the rate is linear interpolation.
std::shared_ptr<Sound> Sound::decode(const std::vector<std::uint8_t>& bytes, int rate, const std::string& nameForTrace) {
  MemoryFile file{&bytes};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) {
    trace("[ Sound ] : cannot decode \"" + nameForTrace + "\": " + sf_strerror(nullptr));
    return nullptr;
  }
  std::vector<float> raw(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = sf_readf_float(sf, raw.data(), info.frames);
  sf_close(sf);
  if (got <= 0 || info.channels <= 0 || info.samplerate <= 0) {
    trace("[ Sound ] : \"" + nameForTrace + "\" holds no samples");
    return nullptr;
  }
  const std::size_t inFrames = static_cast<std::size_t>(got);
  auto sampleAt = [&](std::size_t frame, int channel) {
    const int c = info.channels == 1 ? 0 : (channel < info.channels ? channel : info.channels - 1);
    return raw[frame * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)];
  };
  const double ratio = static_cast<double>(info.samplerate) / rate;
  const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / ratio);
  std::vector<float> out(outFrames * CHANNELS);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * ratio;
    const std::size_t f0 = static_cast<std::size_t>(at);
    const std::size_t f1 = f0 + 1 < inFrames ? f0 + 1 : f0;
    const float t = static_cast<float>(at - static_cast<double>(f0));
    for (int c = 0; c < CHANNELS; ++c)
      out[i * CHANNELS + static_cast<std::size_t>(c)] = sampleAt(f0, c) * (1 - t) + sampleAt(f1, c) * t;
  }
  return std::make_shared<Sound>(std::move(out), rate);
}

}  // namespace engine

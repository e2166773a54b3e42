/*
 * Encodes samples as WAV in memory and writes the result to disk only when needed. libsndfile does
 * its file work through the mem* callbacks, which treat a MemoryFile as a seekable file with one
 * shared position. Because encoding finishes before any file is touched, the new bytes can be
 * compared with the old ones first.
 */
#include "WavEncoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace soundgen {
namespace {

struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t memLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  // An offset counts from the start, the current position or the end; a result before the start
  // becomes 0.
  const sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->position + offset : memLength(user) + offset;
  f->position = std::max<sf_count_t>(0, to);
  return f->position;
}
sf_count_t memRead(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  // A position at or past the end gives 0 bytes, which means end of file.
  const sf_count_t n = std::clamp<sf_count_t>(memLength(user) - f->position, 0, count);
  if (n > 0) std::memcpy(out, f->bytes.data() + f->position, static_cast<std::size_t>(n));
  f->position += n;
  return n;
}
sf_count_t memWrite(const void* in, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto end = static_cast<std::size_t>(f->position + count);
  // The buffer only grows: when libsndfile seeks back to rewrite the header, the bytes after it
  // stay.
  if (f->bytes.size() < end) f->bytes.resize(end);
  std::memcpy(f->bytes.data() + f->position, in, static_cast<std::size_t>(count));
  f->position += count;
  return count;
}
sf_count_t memTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

}  // namespace

std::vector<std::uint8_t> WavEncoder::encode(const Samples& samples, int rate, std::string& error) {
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  MemoryFile file;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!sf) {
    error = sf_strerror(nullptr);
    return {};
  }
  std::vector<short> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // Clamping comes first because a value beyond full scale would not fit a short. 1.0 becomes
    // 32767 and -1.0 becomes -32767.
    return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  const sf_count_t written = sf_write_short(sf, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  // Closing completes the header through the callbacks, so the bytes are taken only after this.
  sf_close(sf);
  if (written != static_cast<sf_count_t>(pcm.size())) {
    error = "short write";
    return {};
  }
  // A member of a local is not moved implicitly; without std::move the whole buffer would be
  // copied.
  return std::move(file.bytes);
}

bool WavEncoder::writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so the check below also catches errors that show up only then.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace soundgen

#pragma once
// What a WAV file's header says, read without decoding its samples: the RIFF/WAVE frame, the
// "fmt " chunk and the "data" chunk's length.
//
// Only uncompressed samples are taken (integer PCM or IEEE float, plain or inside
// WAVE_FORMAT_EXTENSIBLE), and only a format whose block size and byte rate agree with its
// channels, bits and rate, so that the length in seconds follows exactly from the data
// chunk's length. Chunks before "data" are skipped by their declared lengths. Refused, with
// the reason: no RIFF/WAVE frame, no "fmt " chunk before "data", no "data" chunk, a chunk that
// runs past the end of the bytes (a "data" chunk longer than the file holds included), a
// compressed or inconsistent format. The RIFF frame's own length is not checked: writers
// differ there, and the chunks say what the file holds. Thread-safe; nothing the header
// declares is allocated.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavHeader {
  enum class Samples { Integer, Float };

  Samples samples = Samples::Integer;
  int channels = 0;
  int rate = 0;  // frames per second
  int bitsPerSample = 0;
  std::uint32_t blockAlign = 0;  // bytes per frame
  std::uint64_t dataBytes = 0;   // the "data" chunk's length

  double seconds() const { return static_cast<double>(dataBytes / blockAlign) / rate; }

  // The header of a whole file's bytes; nothing, with error set, when it is refused.
  static std::optional<WavHeader> read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine

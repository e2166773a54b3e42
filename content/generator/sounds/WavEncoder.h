#pragma once
// Mono 16-bit PCM WAV through libsndfile, into memory or a file. Samples are rounded, not
// dithered, so the same samples always give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Samples.h"

namespace soundgen {

class WavEncoder {
 public:
  // Empty on failure, with the reason in `error`.
  static std::vector<std::uint8_t> encode(const Samples& samples, int rate, std::string& error);
  // Writes the file only when its bytes differ from what is there, so an unchanged sound
  // keeps its time stamp and nothing downstream rebuilds.
  static bool writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                             std::string& error);
};

}  // namespace soundgen

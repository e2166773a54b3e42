#pragma once
// The files of one language's voice archive: every voice sound the animal data files name,
// the four compliments and a greeting, each with the line it speaks and who speaks it.
#include <filesystem>
#include <string>
#include <vector>

namespace voicegen {

struct VoiceEntry {
  std::string fileName;  // "cat_eat.wav": found in the game by its base name
  std::string lineKey;   // the key of its text in the language's lines ("eating", "well_done")
  std::string speaker;   // the animal ("cat") or "narrator"; sets the voice's pitch and pace
};

class VoiceCatalog {
 public:
  static constexpr std::size_t ARCHIVE_SIZE = 74;  // what the game accepts as a complete voice folder
  static constexpr const char* EXTENSION = ".wav";

  // False, with `error`, when the data files cannot be read or do not give exactly
  // ARCHIVE_SIZE files (a renamed or added voice sound would make every archive incomplete).
  static bool build(const std::filesystem::path& dataDir, std::vector<VoiceEntry>& out, std::string& error);
};

}  // namespace voicegen

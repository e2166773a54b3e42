#include "VoiceCatalog.h"

#include <array>
#include <string_view>

#include "SoundNames.h"

namespace voicegen {

bool VoiceCatalog::build(const std::filesystem::path& dataDir, std::vector<VoiceEntry>& out, std::string& error) {
  std::vector<soundgen::NamedSound> voices;
  if (!soundgen::SoundNames::collect(dataDir, "voiceSounds", voices, error)) return false;
  out.clear();
  for (const soundgen::NamedSound& voice : voices) out.push_back({voice.name + EXTENSION, voice.key, voice.animal});
  // The compliments the game screens draw from, and a greeting that lets a developer check
  // a language's archive by ear; nothing in the game plays it.
  constexpr std::array<std::string_view, 5> narrated{"well_done", "wonderful", "very_good", "great", "hello"};
  for (std::string_view name : narrated) out.push_back({std::string(name) + EXTENSION, std::string(name), "narrator"});
  if (out.size() != ARCHIVE_SIZE) {
    error = "the data files name " + std::to_string(out.size() - narrated.size()) + " voice sounds; an archive needs " +
            std::to_string(ARCHIVE_SIZE - narrated.size());
    return false;
  }
  return true;
}

}  // namespace voicegen

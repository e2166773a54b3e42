#pragma once
// Reading sound names out of the animal data files, shared by the sound and voice
// generators. A name becomes a file name, so only letters, digits and '_' are accepted.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct NamedSound {
  std::string name;
  std::string key;     // the map key that names it (the step or voice key); the first one wins
  std::string animal;  // the data file's animal ("cat" for catData.json)
};

class SoundNames {
 public:
  // Every distinct sound name in the object `mapName` ("locationSounds", "voiceSounds") of the
  // "<animal>Data.json" files in `dataDir`, in file then map order. False, with `error`, when a
  // file cannot be read or a name is not a safe file name.
  static bool collect(const std::filesystem::path& dataDir, std::string_view mapName, std::vector<NamedSound>& out,
                      std::string& error);
  static bool isSafeName(std::string_view name);
};

}  // namespace soundgen

#pragma once
// Shared by the checks of the generated base sounds and voice archives: the sound names the
// data files give (read here independently of the generators), a scratch folder, and
// running a generator as the build runs it.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content_test {

std::filesystem::path dataDirectory();  // content/data/assets/data in the source tree

// Every sound name in the `mapName` maps ("locationSounds", "voiceSounds") of the animal data files.
std::set<std::string> soundNamesInData(const std::string& mapName);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

// Runs a command line through the shell; its exit status (-1 when it did not exit).
int run(const std::string& commandLine);

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace content_test

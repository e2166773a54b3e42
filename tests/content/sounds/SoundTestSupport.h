#pragma once
#include "tests/support/TempFolder.h"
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

using ScratchFolder = pellowin::testing::TempFolder;

}  // namespace content_test

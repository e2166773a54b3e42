/*
 * Gives the sound tests their expected names, read straight from the JSON data, along with raw
 * file bytes for comparisons and the exit status of a generator run through the shell.
 */
#include "SoundTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace content_test {
namespace fs = std::filesystem;

fs::path dataDirectory() { return fs::path(PELLOWIN_SOURCE_DIR) / "content/data/assets/data"; }

std::set<std::string> soundNamesInData(const std::string& mapName) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDirectory())) {
    if (!entry.path().filename().string().ends_with("Data.json")) continue;
    std::ifstream in(entry.path());
    const nlohmann::json data = nlohmann::json::parse(in);
    if (!data.contains(mapName)) continue;
    // Several animals may share a sound; the set keeps it once, so its size counts files, not
    // uses.
    for (const auto& [key, value] : data[mapName].items()) names.insert(value.get<std::string>());
  }
  return names;
}

std::vector<std::uint8_t> readBytes(const fs::path& path) {
  // A file that cannot be opened gives an empty vector rather than an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int run(const std::string& commandLine) {
  const int status = std::system(commandLine.c_str());
  // A shell ended by a signal has no exit code and gives -1, which fails checks for zero and
  // passes checks for non-zero.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


}  // namespace content_test

/*
 * Lists the data files of a folder, parses each one and gathers the sound names found in one of
 * its maps. Files are sorted before reading, because the first use of a name decides the key and
 * animal recorded with it. The first bad file or name ends the run with an error, and entries
 * appended before that stay in the output.
 */
#include "SoundNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace soundgen {
namespace fs = std::filesystem;

bool SoundNames::isSafeName(std::string_view name) {
  // Dots and slashes fail the test, so a name can carry neither a path nor an extension.
  return !name.empty() && name.size() <= 100 &&
         std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool SoundNames::collect(const fs::path& dataDir, std::string_view mapName, std::vector<NamedSound>& out,
                         std::string& error) {
  constexpr std::string_view SUFFIX = "Data.json";
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
    const std::string file = entry.path().filename().string();
    // The size test is strict, so a file called just "Data.json", which would give an empty
    // animal, is passed over.
    if (entry.is_regular_file() && file.size() > SUFFIX.size() && file.ends_with(SUFFIX)) files.push_back(entry.path());
  }
  if (ec) {
    error = "cannot list " + dataDir.string() + ": " + ec.message();
    return false;
  }
  std::sort(files.begin(), files.end());  // directory order differs between machines

  std::set<std::string> seen;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    // With exceptions off, a parse failure comes back as a discarded value; a file that cannot be
    // opened ends up there too.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) {
      error = file.string() + " is not valid JSON";
      return false;
    }
    const auto map = data.find(std::string(mapName));
    if (map == data.end()) continue;  // the intro and choice data have no sound maps
    if (!map->is_object()) {
      error = file.string() + ": " + std::string(mapName) + " is not an object";
      return false;
    }
    const std::string fileName = file.filename().string();
    // "catData.json" has 12 characters and the suffix 9, which leaves "cat".
    const std::string animal = fileName.substr(0, fileName.size() - SUFFIX.size());
    // nlohmann's object iterates in key order; the file's order would read better but the
    // generated sounds do not depend on it.
    for (const auto& [key, value] : map->items()) {
      if (!value.is_string()) {
        error = file.string() + ": " + std::string(mapName) + "." + key + " is not a text";
        return false;
      }
      const std::string name = value.get<std::string>();
      if (!isSafeName(name)) {
        error = file.string() + ": sound name \"" + name + "\" is not a plain file name";
        return false;
      }
      if (seen.insert(name).second) out.push_back({name, key, animal});
    }
  }
  return true;
}

}  // namespace soundgen

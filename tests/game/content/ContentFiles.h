#pragma once
// Where the authored data files sit in the source tree, and how the checks read them.
#include <filesystem>
#include <nlohmann/json.hpp>

namespace content {

class ContentFiles {
 public:
  // The tree that the build copies as it stands into the installed "assets/data".
  static std::filesystem::path dataDirectory();
  // Parses a JSON file; throws std::runtime_error naming the file when it is missing or malformed.
  static nlohmann::json load(const std::filesystem::path& path);
};

}  // namespace content

/*
 * Builds the data path from a source directory fixed at compile time, and turns open and parse
 * failures into one exception type.
 */
#include "ContentFiles.h"

#include <fstream>
#include <stdexcept>

namespace content {

std::filesystem::path ContentFiles::dataDirectory() {
  return std::filesystem::path(PELLOWIN_SOURCE_DIR) / "content" / "data" / "assets" / "data";
}

nlohmann::json ContentFiles::load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // The parser's message does not say which file it was reading.
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

}  // namespace content

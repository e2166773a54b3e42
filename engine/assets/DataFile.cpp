/*
 * Reads a file into a string behind checks that run in order: type, size, opening, reading. The
 * first to fail sets error and leaves text untouched.
 */
#include "engine/assets/DataFile.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

bool DataFile::fits(std::uintmax_t size, std::string& error) {
  // The limit itself passes: 4194304 bytes are accepted, 4194305 refused.
  if (size <= MAX_BYTES) return true;
  error = "it holds " + std::to_string(size) + " bytes, over its limit of " + std::to_string(MAX_BYTES);
  return false;
}

bool DataFile::read(const fs::path& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    error = "it is not a readable file";
    return false;
  }
  if (const std::uintmax_t size = fs::file_size(path, ec); !ec && !fits(size, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "it cannot be read";
    return false;
  }
  std::stringstream buffer;
  // An empty file sets failbit on buffer, not on in, so it still succeeds with an empty text.
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "it cannot be read";
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace engine

#pragma once
// A whole file read in one go, as text or as bytes: empty when it is missing or unreadable.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pellowin::testing {

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
  const std::string content = readFile(path);
  return {content.begin(), content.end()};
}

}  // namespace pellowin::testing

#pragma once
// Reading a description or a data file whole: JSON data files, atlas, bundle and font
// descriptions. Only a regular file is read (a folder, a FIFO or a device in its place is
// refused), and only up to MAX_BYTES, checked before anything is allocated for it, so that a
// hostile file cannot make a reader take the memory it names. Safe on any thread.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class DataFile {
 public:
  static constexpr std::uintmax_t MAX_BYTES = 4u << 20;

  // False, with the reason, when size is over MAX_BYTES.
  static bool fits(std::uintmax_t size, std::string& error);
  // The whole file into text; false, with the reason, when it is no regular file, is over
  // MAX_BYTES or cannot be read.
  static bool read(const std::filesystem::path& path, std::string& text, std::string& error);
};

}  // namespace engine

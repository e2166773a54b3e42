#pragma once
// Writes a flat zip archive with libzip: every entry at the top level, deflated, with one
// fixed time stamp so that the same files give the same archive.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace voicegen {

class ArchiveWriter {
 public:
  void add(std::string name, std::vector<std::uint8_t> bytes);
  // Writes to a temporary file next to `path` and renames it, so a failed run never leaves
  // a half-written archive where a server would offer it.
  bool write(const std::filesystem::path& path, std::string& error) const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Entry> m_entries;
};

}  // namespace voicegen

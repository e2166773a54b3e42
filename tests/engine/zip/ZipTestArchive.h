#pragma once
// Builds zip archives in memory with libzip for the archive tests, and crafts the hostile
// bytes libzip will not write itself (a NUL in a name, a repeated name, a header that lies).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class ZipTestArchive {
 public:
  // Deflated, unless stored (then its bytes stand in the archive as they are).
  ZipTestArchive& add(std::string name, std::vector<std::uint8_t> bytes, bool stored = false);
  ZipTestArchive& add(std::string name, std::string_view text) { return add(std::move(name), bytesOf(text)); }
  ZipTestArchive& addFolder(std::string name);  // a directory entry "name/"
  ZipTestArchive& addSymlink(std::string name, std::string_view linkTarget);
  std::vector<std::uint8_t> bytes() const;

  static std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }
  // Replaces every run of `from` by `to` (of the same length); a name stands in the local and
  // the central header, so both change.
  static void replaceAll(std::vector<std::uint8_t>& archive, std::string_view from, std::string_view to);
  // The four bytes of a 32-bit header field, as they stand in an archive.
  static std::string field32(std::uint32_t value);

 private:
  enum class Kind { File, StoredFile, Folder, Symlink };
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Kind kind = Kind::File;
  };
  std::vector<Entry> m_entries;
};

}  // namespace engine::testing

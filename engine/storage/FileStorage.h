#pragma once
// Files under one root directory (the installed directory, or the private storage one).
// Relative paths only: a path that would lead outside the root is refused with a trace.
// Writes replace a file whole through a temporary file and a rename, so a crash mid-write
// leaves the old file intact; missing parent folders are created.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileStorage {
 public:
  explicit FileStorage(std::string root);

  const std::string& root() const { return m_root; }
  // The absolute path of a relative one, or nothing when it leaves the root.
  std::optional<std::string> resolve(const std::string& relativePath) const;

  bool exists(const std::string& relativePath) const;
  bool isDirectory(const std::string& relativePath) const;
  // Entry names of a folder (no "." and ".."), sorted; empty when it is no folder.
  std::vector<std::string> list(const std::string& relativePath) const;
  std::optional<std::vector<std::uint8_t>> read(const std::string& relativePath) const;
  bool write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const;
  bool makeDirectories(const std::string& relativePath) const;
  bool remove(const std::string& relativePath) const;  // a file, or a folder with its content

 private:
  std::string m_root;
};

}  // namespace engine

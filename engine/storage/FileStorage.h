#pragma once
// Files under one root directory (the installed directory, or the private storage one).
// Relative paths only: a path whose folder would lead outside the root is refused.
//
// The last name of a path is never followed: read, write, moveAside and removeFile work on
// the entry itself through its opened folder, so a link, FIFO or device standing there is
// reported, never opened through, and nothing outside the root is touched.
// - read accepts a regular file of at most maxBytes and never blocks (a FIFO is refused
//   before it is opened; the opened descriptor is checked again).
// - write creates a fresh temporary sibling exclusively, writes and syncs it, then renames it
//   into place: a failure or a crash leaves the old file whole. A link in place is replaced
//   as a name (its target is untouched); a folder in place is refused (Folder). Missing
//   parent folders are created.
// Nothing here throws; each operation returns what became of it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/FileResult.h"

namespace engine {

class FileStorage {
 public:
  explicit FileStorage(std::string root);

  const std::string& root() const { return m_root; }
  // The absolute path of a relative one (links followed), or nothing when it leaves the root.
  std::optional<std::string> resolve(const std::string& relativePath) const;

  // Whether any entry (file, folder, link, ...) stands under that name.
  bool exists(const std::string& relativePath) const;
  bool isDirectory(const std::string& relativePath) const;
  // Entry names of a folder (no "." and ".."), sorted; empty when it is no folder.
  std::vector<std::string> list(const std::string& relativePath) const;

  FileRead read(const std::string& relativePath, std::size_t maxBytes) const;
  FileResult write(const std::string& relativePath, std::span<const std::uint8_t> bytes) const;
  // Renames whatever stands there to a free sibling name "<name>.set-aside[-N]", content and
  // all, so that the name is free again without deleting anything.
  FileMove moveAside(const std::string& relativePath) const;
  // Removes a file or link (never its target). A folder is refused (Folder) and left alone.
  FileResult removeFile(const std::string& relativePath) const;
  bool makeDirectories(const std::string& relativePath) const;

 private:
  std::string m_root;
};

}  // namespace engine

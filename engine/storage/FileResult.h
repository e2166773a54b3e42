#pragma once
// What became of one storage operation. Storage never throws: every read, write and move
// ends in one of these, with a short reason a trace can show when it is not Ok.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class FileStatus {
  Ok,
  Missing,     // nothing stands under that name
  Refused,     // the path is absolute or leads outside the root
  Folder,      // a folder stands where a file was asked for
  NotAFile,    // a link, FIFO, device or socket stands there
  TooLarge,    // longer than the reader accepts
  Unreadable,  // the system refused the read (permissions, I/O error)
  Unwritable,  // the write or move failed; what stood there is unchanged
};

struct FileResult {
  FileStatus status = FileStatus::Ok;
  std::string reason;  // empty when Ok
  bool ok() const { return status == FileStatus::Ok; }
};

struct FileRead : FileResult {
  std::vector<std::uint8_t> bytes;
};

struct FileMove : FileResult {
  std::string newPath;  // relative to the root, when Ok
};

}  // namespace engine

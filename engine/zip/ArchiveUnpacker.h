#pragma once
// Unpacks a zip archive of flat files (no folders) into a folder of a storage, all or nothing.
//
// The archive is checked whole before anything is written: it is refused, with a trace and
// the reason in the result, when it is larger than the limit, is no zip archive (truncated,
// an HTML page), has more entries than allowed, has a name that is empty, absolute, holds
// "..", a backslash, a NUL or a folder part (directory entries included), repeats a name,
// holds a symbolic link or another entry that is no plain file, has a name the caller's rules
// refuse, declares an entry larger than the limit or entries larger together than the total
// limit, or does not hold exactly the expected number of files. The entries are then read one
// by one and written into a staging folder beside the target; an entry whose real size passes
// the limit (whatever its header says), whose real size brings the total past its limit, that
// fails its CRC, or whose bytes the caller's rules refuse, refuses the archive too. Only a
// complete staging folder replaces the target, whole (see FolderSwap): files of an earlier
// archive that this one lacks go with the old folder. On any refusal or failure the target
// stays as it was.
//
// The target's parent folder is resolved inside the storage (links followed); the target's
// own name is not: a link standing there is replaced as a name, and what it points to stays
// as it was. Nothing is written outside the target's parent folder, and a kill at any moment
// leaves under the target's name the old complete folder, the new complete one, or (in
// FolderSwap's one window) none. Leftovers of interrupted unpacks are removed at the start
// of the next unpack into the same target.
//
// Blocking: meant for a worker thread. It touches no shared state (tracing is thread-safe),
// so unpacks into different targets may run at once; one unpack per target at a time. The
// caller's rules run on that thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/storage/FileStorage.h"

namespace engine {

struct UnpackLimits {
  std::size_t expectedFiles = 0;
  std::size_t maxEntries = 200;
  std::uint64_t maxEntryBytes = 16ull << 20;
  std::uint64_t maxArchiveBytes = 128ull << 20;
  std::uint64_t maxTotalBytes = 256ull << 20;  // every entry unpacked, together
};

// What the caller accepts as an entry, beyond the unpacker's own rules: each gives the reason
// to refuse the archive for that entry, or nothing. `name` sees every entry's name before
// anything is read, `content` each entry's bytes before they are written. Either may be empty.
struct EntryRules {
  std::function<std::optional<std::string>(const std::string& name)> name;
  std::function<std::optional<std::string>(const std::string& name, std::span<const std::uint8_t> bytes)> content;
};

enum class UnpackError {
  None,
  ArchiveTooLarge,
  NotAnArchive,  // truncated, damaged, or other bytes altogether
  TooManyEntries,
  UnsafeName,
  DuplicateName,
  NotAPlainFile,  // a symbolic link, a device, a folder by its mode
  EntryTooLarge,  // declared or real size over the limit
  TotalTooLarge,  // declared or real sizes together over the limit
  RefusedEntry,   // the caller's rules refuse an entry's name or bytes
  WrongFileCount,
  UnreadableEntry,  // a CRC error, damaged data, an unknown compression or encryption
  TargetUnusable,   // the folder leaves the storage, or is its root
  WriteFailed,
};

struct UnpackResult {
  bool ok = false;
  UnpackError error = UnpackError::None;
  std::string message;           // for the trace; empty when ok
  std::size_t filesWritten = 0;  // files the target folder received: all of them, or none
};

class ArchiveUnpacker {
 public:
  // Called after each file reaches the staging folder, with the count so far; tests stop a
  // process there to see what a kill mid-unpack leaves.
  using FileWrittenHook = std::function<void(std::size_t filesWritten)>;

  // folder: relative to the storage's root, with or without a trailing "/".
  static UnpackResult unpackFlat(std::span<const std::uint8_t> archiveBytes, const FileStorage& storage,
                                 const std::string& folder, const UnpackLimits& limits,
                                 const EntryRules& rules = {}, const FileWrittenHook& onFileWritten = {});
};

}  // namespace engine

/*
 * Unpacks an archive of plain files into one flat folder, all or nothing. unpackFlat() first
 * judges what the archive declares about itself, before any file is written: names, types, sizes
 * and the number of entries. It then unpacks the entries one by one into a staging folder, holding
 * the real bytes to the same size limits, and only after the last file does FolderSwap put that
 * folder in the target's place. A refusal is traced and returned as an error, and once staging
 * exists it is deleted as well.
 */
#include "engine/zip/ArchiveUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/storage/FolderSwap.h"
#include "engine/zip/ZipArchive.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Why a name may not become a file of a flat folder, or nothing when it may.
std::optional<std::string> unsafeNameReason(const ZipArchive::Entry& entry) {
  // The first reason found wins: "a/../b" is reported for its "..", not for its folder part. The
  // test for ".." looks anywhere in the name, so "a..b" is refused too.
  const std::string& name = entry.name;
  if (entry.nameHasNul) return "holds a NUL byte";
  if (name.empty()) return "is empty";
  if (name.front() == '/') return "is an absolute path";
  if (name.find('\\') != std::string::npos) return "holds a backslash";
  if (name.find("..") != std::string::npos) return "holds \"..\"";
  if (name.find('/') != std::string::npos) return "has a folder part";
  if (name == ".") return "is no file name";
  return std::nullopt;
}

std::optional<std::string> notAPlainFileReason(const ZipArchive::Entry& entry) {
  // An entry without a Unix mode has no type to judge and passes.
  if (!entry.unixMode) return std::nullopt;
  const std::uint32_t type = *entry.unixMode & S_IFMT;
  // A mode may hold permission bits alone: 0644 gives type 0 and passes, while 0120777 gives
  // S_IFLNK and is refused.
  if (type == 0 || type == S_IFREG) return std::nullopt;
  return type == S_IFLNK ? "is a symbolic link" : "is no plain file";
}

std::string quoted(const std::string& name) { return "entry \"" + name + "\" "; }

// A new file, flushed to disk before it counts as written.
bool writeNewFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  // O_EXCL makes creation fail when the name already exists, even as a link, so nothing present is
  // overwritten. It also stops two entry names that the file system treats as one.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  // write() may take only part of the bytes, so the loop goes on from done; an interrupted call is
  // repeated.
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  // A file cut short by a failure stays on disk here; unpackFlat() removes it with the staging
  // folder.
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (!ok) error = "cannot write " + path.string() + ": " + std::strerror(errno);
  ::close(fd);
  return ok;
}

// The target's absolute path, without a trailing separator: its parent folder resolved inside
// the storage, its own name as it stands, so that a link standing there is replaced as a name
// and never followed. Nothing when it leaves the storage or is its root.
std::optional<fs::path> resolveTarget(const FileStorage& storage, const std::string& folder) {
  // "skins/blue/" splits into the parent "skins" and the name "blue"; "a/.." reduces to "." and is
  // refused.
  fs::path relative = fs::path(folder).lexically_normal();
  if (!relative.has_filename()) relative = relative.parent_path();  // the trailing "/"
  const std::string name = relative.filename().string();
  if (relative.is_absolute() || name.empty() || name == "." || name == "..") return std::nullopt;
  const std::string parent = relative.parent_path().string();
  const std::optional<std::string> resolvedParent = storage.resolve(parent.empty() ? "." : parent);
  if (!resolvedParent) return std::nullopt;
  return fs::path(*resolvedParent) / name;
}
}  // namespace

UnpackResult ArchiveUnpacker::unpackFlat(std::span<const std::uint8_t> archiveBytes, const FileStorage& storage,
                                         const std::string& folder, const UnpackLimits& limits,
                                         const EntryRules& rules, const FileWrittenHook& onFileWritten) {
  const auto refuse = [&folder](UnpackError error, std::string message) {
    trace("[ ArchiveUnpacker ] : refused the archive for \"" + folder + "\": " + message);
    return UnpackResult{false, error, std::move(message), 0};
  };

  const std::optional<fs::path> target = resolveTarget(storage, folder);
  if (!target) return refuse(UnpackError::TargetUnusable, "no folder inside " + storage.root());
  // Runs before the archive is looked at, so it happens even when the archive is then refused.
  FolderSwap::removeLeftovers(*target);

  if (archiveBytes.size() > limits.maxArchiveBytes)
    return refuse(UnpackError::ArchiveTooLarge,
                  std::to_string(archiveBytes.size()) + " bytes, more than " + std::to_string(limits.maxArchiveBytes));
  ZipArchive::OpenFailure failure;
  std::unique_ptr<ZipArchive> archive = ZipArchive::open(archiveBytes, limits.maxEntries, failure);
  if (!archive)
    return refuse(failure.error == ZipArchive::OpenError::TooManyEntries ? UnpackError::TooManyEntries
                                                                         : UnpackError::NotAnArchive,
                  failure.message);

  // Names are compared byte for byte, so "A" and "a" count as different here.
  std::set<std::string> names;
  std::uint64_t declaredTotal = 0;
  for (const ZipArchive::Entry& entry : archive->entries()) {
    if (auto reason = unsafeNameReason(entry)) return refuse(UnpackError::UnsafeName, quoted(entry.name) + *reason);
    if (!names.insert(entry.name).second) return refuse(UnpackError::DuplicateName, quoted(entry.name) + "comes twice");
    if (auto reason = notAPlainFileReason(entry))
      return refuse(UnpackError::NotAPlainFile, quoted(entry.name) + *reason);
    if (rules.name) {
      // The caller's rule comes after the built-in checks, so it sees only names that passed them.
      if (auto reason = rules.name(entry.name)) return refuse(UnpackError::RefusedEntry, quoted(entry.name) + *reason);
    }
    if (entry.declaredSize > limits.maxEntryBytes)
      return refuse(UnpackError::EntryTooLarge, quoted(entry.name) + "declares " + std::to_string(entry.declaredSize) +
                                                    " bytes, more than " + std::to_string(limits.maxEntryBytes));
    declaredTotal += entry.declaredSize;  // each at most maxEntryBytes: no overflow
  }
  if (declaredTotal > limits.maxTotalBytes)
    return refuse(UnpackError::TotalTooLarge, "the entries declare " + std::to_string(declaredTotal) +
                                                  " bytes together, more than " + std::to_string(limits.maxTotalBytes));
  if (archive->entries().size() != limits.expectedFiles)
    return refuse(UnpackError::WrongFileCount,
                  std::to_string(archive->entries().size()) + " files, not " + std::to_string(limits.expectedFiles));

  std::string error;
  const fs::path staging = FolderSwap::makeStaging(*target, error);
  if (staging.empty()) return refuse(UnpackError::WriteFailed, error);
  // From here on a failure has to go through abandon(), or the half-filled staging folder would
  // stay. An error while deleting is ignored, so the caller still gets the original reason.
  const auto abandon = [&](UnpackError kind, std::string message) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return refuse(kind, std::move(message));
  };
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < archive->entries().size(); ++i) {
    const std::string& name = archive->entries()[i].name;
    ZipArchive::ReadResult read = archive->read(i, limits.maxEntryBytes);
    if (read.status == ZipArchive::ReadStatus::TooLarge)
      return abandon(UnpackError::EntryTooLarge, quoted(name) + "unpacks to " + read.message);
    if (read.status != ZipArchive::ReadStatus::Ok)
      return abandon(UnpackError::UnreadableEntry, quoted(name) + "cannot be read: " + read.message);
    // The total is tested after each entry, so it can pass the limit by one entry at most: with
    // limits of 100 in total and 40 per entry, three entries that unpack to 40 each stop at 120,
    // and the third is not written.
    total += read.bytes.size();
    if (total > limits.maxTotalBytes)
      return abandon(UnpackError::TotalTooLarge, "the entries unpack to more than " +
                                                     std::to_string(limits.maxTotalBytes) + " bytes together");
    // Judged before writing, so refused content never reaches the staging folder.
    if (rules.content) {
      if (auto reason = rules.content(name, read.bytes))
        return abandon(UnpackError::RefusedEntry, quoted(name) + *reason);
    }
    if (!writeNewFile(staging / name, read.bytes, error)) return abandon(UnpackError::WriteFailed, error);
    // Counts from 1. The files are still in staging, so a full count does not yet mean that the
    // target has changed.
    if (onFileWritten) onFileWritten(i + 1);
  }
  if (!FolderSwap::swapIn(staging, *target, error)) return abandon(UnpackError::WriteFailed, error);
  return UnpackResult{true, UnpackError::None, {}, archive->entries().size()};
}

}  // namespace engine

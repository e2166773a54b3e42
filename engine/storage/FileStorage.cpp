/*
 * Reads, replaces, moves and removes files below one root and reports failures as a status with a
 * reason. File operations start in openEntry(), which checks the path and hands back its opened
 * folder plus the last name; the steps after it work relative to that descriptor. Folder queries
 * go through resolve() and path-based std::filesystem calls instead. Reasons of failed system
 * calls come from errno, so they have to be built before another call can overwrite it.
 */
#include "engine/storage/FileStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/assets/AssetPath.h"
#include "engine/core/Trace.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* TEMPORARY = ".tmp";
constexpr const char* SET_ASIDE = ".set-aside";
constexpr int MAX_NAME_ATTEMPTS = 100;

std::string systemError() { return std::strerror(errno); }

// A descriptor closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (m_fd >= 0) ::close(m_fd);
      m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }
  // Closes now and tells whether the system reported the close as successful.
  bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

 private:
  int m_fd;
};

// The opened folder that a path's last name lies in, and that name: every operation on the
// name goes through the folder's descriptor, so the name is never followed as a link.
struct Entry {
  Descriptor folder;
  fs::path relativeFolder;
  std::string name;
};

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

FileResult notARegularFile(mode_t mode) {
  return {S_ISDIR(mode) ? FileStatus::Folder : FileStatus::NotAFile, std::string("it is ") + kindOf(mode)};
}

// The last name itself is neither opened nor required to exist. On success failure is left
// untouched, and moveAside() relies on that when it tests failure.ok().
std::optional<Entry> openEntry(const std::string& root, const std::string& relativePath, bool createFolders,
                               FileResult& failure) {
  const fs::path given(relativePath);
  const fs::path normal = given.lexically_normal();
  // Judged after normalizing: "a/../slot.dat" becomes "slot.dat" and passes, while "saves/" leaves
  // an empty name and "a/.." leaves ".", so both are refused. "../slot.dat" passes here and is
  // left to AssetPath::resolve.
  const std::string name = normal.filename().string();
  if (given.is_absolute() || name.empty() || name == "." || name == "..") {
    failure = {FileStatus::Refused, "the path names no file inside the storage"};
    return std::nullopt;
  }
  const fs::path relativeFolder = normal.parent_path();
  std::string error;
  const fs::path folder = AssetPath::resolve(root, relativeFolder.empty() ? "." : relativeFolder.string(), error);
  if (folder.empty()) {
    failure = {FileStatus::Refused, error};
    return std::nullopt;
  }
  if (createFolders) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      failure = {FileStatus::Unwritable, "cannot create its folder: " + ec.message()};
      return std::nullopt;
    }
  }
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    const bool missing = errno == ENOENT;
    failure = {missing ? FileStatus::Missing : FileStatus::Unreadable, "cannot open its folder: " + systemError()};
    return std::nullopt;
  }
  return Entry{std::move(fd), relativeFolder, name};
}

// Reads the entry's status without following it; false when nothing stands there.
bool statusOf(const Entry& entry, const std::string& name, struct stat& st) {
  return ::fstatat(entry.folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// A rename or unlink is sure to outlast a crash only once the folder itself is synced.
void syncFolder(const Entry& entry) { ::fsync(entry.folder.get()); }

// A name no other write uses at once.
std::string uniqueSuffix() {
  // The process id separates processes and the counter separates calls within one. For process
  // 4321 and counter 10 the suffix begins "-4321-a-"; the longest possible one has 30 characters,
  // so the buffer holds it.
  static std::atomic<unsigned> counter{0};
  const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "-%d-%x-%llx", static_cast<int>(::getpid()), counter.fetch_add(1),
                now & 0xFFFFFFFFull);
  return buffer;
}

// Temporary files that interrupted writes of `name` left, and any link or file that stands on
// such a name, are unlinked (a link goes, never its target); folders are left alone.
void removeStaleTemporaries(const Entry& entry) {
  // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate leaves
  // the entry's own open.
  const int copy = ::dup(entry.folder.get());
  if (copy < 0) return;
  DIR* folder = ::fdopendir(copy);
  if (!folder) {
    ::close(copy);
    return;
  }
  // For "slot.dat" this matches "slot.dat.tmp" and "slot.dat.tmp-4321-a-5f", but not
  // "slot.dat.tmpx".
  const std::string exact = entry.name + TEMPORARY;
  const std::string prefix = exact + "-";
  // Collected first and unlinked after the scan, so these removals do not change the folder while
  // readdir walks it.
  std::vector<std::string> stale;
  while (const dirent* item = ::readdir(folder)) {
    const std::string sibling = item->d_name;
    if (sibling == exact || sibling.starts_with(prefix)) stale.push_back(sibling);
  }
  ::closedir(folder);
  for (const std::string& sibling : stale) {
    struct stat st {};
    if (statusOf(entry, sibling, st) && !S_ISDIR(st.st_mode)) ::unlinkat(entry.folder.get(), sibling.c_str(), 0);
  }
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next call offers the other
// 6 from offset 4. A return of 0 counts as failure, so the loop cannot spin without progress.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Renames within one folder, never over an existing name.
bool renameWithoutReplacing(const Entry& entry, const std::string& to) {
  const int folder = entry.folder.get();
#ifdef RENAME_NOREPLACE
  if (::renameat2(folder, entry.name.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These errors say that the kernel or file system does not support the flag, so the lookup below
  // is used instead. Others, such as EEXIST, are real results, left in errno for moveAside().
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
#endif
  struct stat st {};
  if (statusOf(entry, to, st)) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(folder, entry.name.c_str(), folder, to.c_str()) == 0;
}

}  // namespace

FileStorage::FileStorage(std::string root) {
  std::error_code ec;
  fs::create_directories(root, ec);  // a private storage folder may not exist yet
  fs::path p = fs::weakly_canonical(fs::path(root), ec);
  m_root = (ec ? fs::path(root) : p).lexically_normal().string();
  while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

// Serves the callers that take folders: isDirectory(), list() and makeDirectories(). openEntry()
// does not trace a refusal itself but reports it to its caller.
std::optional<std::string> FileStorage::resolve(const std::string& relativePath) const {
  if (fs::path(relativePath).is_absolute()) {
    trace("[ FileStorage ] : refused absolute path \"" + relativePath + "\"");
    return std::nullopt;
  }
  // The same containment as the asset stores: "//" reads as one, ".." and links may not
  // lead out of the root.
  std::string error;
  const fs::path resolved = AssetPath::resolve(m_root, relativePath, error);
  if (resolved.empty()) {
    trace("[ FileStorage ] : refused path: " + error);
    return std::nullopt;
  }
  return resolved.string();
}

// The name is not followed, so a link counts as existing even when its target is gone. The root
// itself (".") gives false, since openEntry() wants a name.
bool FileStorage::exists(const std::string& relativePath) const {
  FileResult failure;
  auto entry = openEntry(m_root, relativePath, false, failure);
  struct stat st {};
  return entry && statusOf(*entry, entry->name, st);
}

bool FileStorage::isDirectory(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

// A refused path, something that is no folder and an empty folder all give an empty list. An error
// midway ends it with the names found so far.
std::vector<std::string> FileStorage::list(const std::string& relativePath) const {
  std::vector<std::string> names;
  auto p = resolve(relativePath);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return names;
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

FileRead FileStorage::read(const std::string& relativePath, std::size_t maxBytes) const {
  FileRead result;
  // Clears the bytes too, so a read that fails halfway hands back no partial content.
  const auto fail = [&result](FileStatus status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    result.bytes.clear();
    return std::move(result);
  };
  FileResult failure;
  auto entry = openEntry(m_root, relativePath, false, failure);
  if (!entry) return fail(failure.status, failure.reason);

  // The name is looked at before it is opened, so that no FIFO or device is ever opened;
  // the opened descriptor is looked at again, in case the name changed in between.
  struct stat st {};
  if (!statusOf(*entry, entry->name, st))
    return fail(errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable, systemError());
  if (!S_ISREG(st.st_mode)) return fail(notARegularFile(st.st_mode).status, notARegularFile(st.st_mode).reason);
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return fail(FileStatus::TooLarge, "it is too large");

  // O_NONBLOCK keeps the open from hanging if a FIFO has taken the name since the check, and
  // O_NOFOLLOW turns a link into ELOOP.
  Descriptor file(
      ::openat(entry->folder.get(), entry->name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) {
    if (errno == ELOOP) return fail(FileStatus::NotAFile, "it is a link");
    return fail(errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable, systemError());
  }
  if (::fstat(file.get(), &st) != 0) return fail(FileStatus::Unreadable, systemError());
  if (!S_ISREG(st.st_mode)) return fail(notARegularFile(st.st_mode).status, notARegularFile(st.st_mode).reason);

  // Never more than one byte past the limit, also when the file grows while it is read.
  result.bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes));
  std::uint8_t chunk[16384];
  for (;;) {
    // Asking for one byte more than fits tells a full file from a longer one. With maxBytes 10 and
    // 10 bytes read, room is 0 and want is 1: end of file gives 0 and succeeds, another byte gives
    // 1 > 0 and ends as TooLarge.
    const std::size_t room = maxBytes - result.bytes.size();
    const std::size_t want = room < sizeof chunk ? room + 1 : sizeof chunk;
    const ssize_t n = ::read(file.get(), chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(FileStatus::Unreadable, systemError());
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > room) return fail(FileStatus::TooLarge, "it is too large");
    result.bytes.insert(result.bytes.end(), chunk, chunk + n);
  }
  return result;
}

FileResult FileStorage::write(const std::string& relativePath, std::span<const std::uint8_t> bytes) const {
  FileResult failure;
  auto entry = openEntry(m_root, relativePath, true, failure);
  if (!entry) {
    // For a save, a folder that cannot be opened means Unwritable; Refused stays, as it concerns
    // the path itself.
    if (failure.status != FileStatus::Refused) failure.status = FileStatus::Unwritable;
    return failure;
  }
  struct stat st {};
  // A rename could not put a file over a folder. A link or FIFO is no obstacle: the rename
  // replaces the entry itself, never a link's target.
  if (statusOf(*entry, entry->name, st) && S_ISDIR(st.st_mode)) return notARegularFile(st.st_mode);

  removeStaleTemporaries(*entry);
  const int folder = entry->folder.get();
  std::string temporary;
  Descriptor out;
  // Created exclusively and never through a link: a name that something else took is
  // never written into.
  for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS && !out.valid(); ++attempt) {
    temporary = entry->name + TEMPORARY + uniqueSuffix();
    out = Descriptor(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    // Only a taken name is worth another suffix; an error such as missing permission would just
    // repeat.
    if (!out.valid() && errno != EEXIST) break;
  }
  if (!out.valid()) return {FileStatus::Unwritable, "cannot create a temporary file: " + systemError()};

  // The reason is built before the unlink, which could overwrite errno.
  const auto abandon = [&](const std::string& step) {
    FileResult result{FileStatus::Unwritable, "cannot " + step + ": " + systemError()};
    ::unlinkat(folder, temporary.c_str(), 0);
    return result;
  };
  if (!writeAll(out.get(), bytes)) return abandon("write the temporary file");
  // The content must be on disk before the name points to it, or a crash could leave the name on
  // an incomplete file.
  if (::fsync(out.get()) != 0) return abandon("sync the temporary file");
  // Closed by hand because a close can still report a failed write, which the destructor would
  // drop.
  if (!out.close()) return abandon("close the temporary file");
  if (::renameat(folder, temporary.c_str(), folder, entry->name.c_str()) != 0)
    return abandon("rename the temporary file into place");
  syncFolder(*entry);
  return {};
}

FileMove FileStorage::moveAside(const std::string& relativePath) const {
  FileMove result;
  FileResult failure;
  auto entry = openEntry(m_root, relativePath, false, failure);
  struct stat st {};
  if (entry && !statusOf(*entry, entry->name, st)) failure = {FileStatus::Missing, systemError()};
  if (!entry || !failure.ok()) {
    result.status = failure.status;
    result.reason = failure.reason;
    return result;
  }
  // For "saves/slot.dat" the names tried are "slot.dat.set-aside", "slot.dat.set-aside-2" and so
  // on up to "-100"; if the first is free, newPath is "saves/slot.dat.set-aside".
  for (int n = 1; n <= MAX_NAME_ATTEMPTS; ++n) {
    const std::string aside = entry->name + SET_ASIDE + (n > 1 ? "-" + std::to_string(n) : "");
    if (renameWithoutReplacing(*entry, aside)) {
      syncFolder(*entry);
      result.newPath = (entry->relativeFolder / aside).string();
      return result;
    }
    // Only a taken name moves on to the next number. When all are taken, errno still says so for
    // the reason below.
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  result.status = FileStatus::Unwritable;
  result.reason = "cannot rename it aside: " + systemError();
  return result;
}

FileResult FileStorage::removeFile(const std::string& relativePath) const {
  FileResult failure;
  auto entry = openEntry(m_root, relativePath, false, failure);
  if (!entry) return failure;
  struct stat st {};
  if (!statusOf(*entry, entry->name, st)) return {FileStatus::Missing, systemError()};
  // Removing a file never takes a folder with it. A link passes this check and is removed itself;
  // its target stays.
  if (S_ISDIR(st.st_mode)) return notARegularFile(st.st_mode);
  if (::unlinkat(entry->folder.get(), entry->name.c_str(), 0) != 0)
    return {FileStatus::Unwritable, "cannot remove it: " + systemError()};
  syncFolder(*entry);
  return {};
}

bool FileStorage::makeDirectories(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  if (!p) return false;
  fs::create_directories(*p, ec);
  // An error does not matter if the folder stands there anyway, for example because another
  // process made it meanwhile.
  return !ec || fs::is_directory(*p, ec);
}

}  // namespace engine

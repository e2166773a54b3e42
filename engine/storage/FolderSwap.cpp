#include "engine/storage/FolderSwap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {
namespace {

const char* STAGING = ".staging-";
const char* REPLACED = ".replaced-";

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// A fresh sibling of target named "<name><infix>XXXXXX": an empty folder, or with asFile an
// empty file, so that an entry of the same kind may be renamed onto it.
fs::path makeSibling(const fs::path& target, const char* infix, std::string& error, bool asFile = false) {
  std::string pattern = (target.parent_path() / (target.filename().string() + infix + "XXXXXX")).string();
  if (asFile) {
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      ::close(fd);
      return pattern;
    }
  } else if (::mkdtemp(pattern.data())) {
    return pattern;
  }
  error = systemError("cannot create a sibling of " + target.string());
  return {};
}

// Flushes a folder's list of names, so that a rename in it survives a power cut.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool exchange(const fs::path& a, const fs::path& b) {
#ifdef RENAME_EXCHANGE
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
  errno = ENOSYS;
  return false;
#endif
}

bool exchangeUnsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// Removes a folder with its content, or any other entry (a link: never what it points to).
void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  if (fs::is_directory(fs::symlink_status(path, ignored))) fs::remove_all(path, ignored);
  else fs::remove(path, ignored);
}

}  // namespace

void FolderSwap::removeLeftovers(const fs::path& target) {
  const std::string name = target.filename().string();
  const std::string staging = name + STAGING;
  const std::string replaced = name + REPLACED;
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
    const std::string sibling = entry.path().filename().string();
    if (sibling.starts_with(staging) || sibling.starts_with(replaced)) leftovers.push_back(entry.path());
  }
  for (const fs::path& leftover : leftovers) removeQuietly(leftover);
}

fs::path FolderSwap::makeStaging(const fs::path& target, std::string& error) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = "cannot create " + target.parent_path().string() + ": " + ec.message();
    return {};
  }
  return makeSibling(target, STAGING, error);
}

bool FolderSwap::swapIn(const fs::path& staging, const fs::path& target, std::string& error, Method method,
                        const StepHook& hook) {
  const auto reach = [&hook](Step step) {
    if (hook) hook(step);
  };
  syncFolder(staging);
  const fs::path parent = target.parent_path();
  std::error_code ec;
  const fs::file_status old = fs::symlink_status(target, ec);
  if (!fs::exists(old)) {
    if (::rename(staging.c_str(), target.c_str()) != 0) {
      error = systemError("cannot rename " + staging.string() + " to " + target.string());
      return false;
    }
    syncFolder(parent);
    reach(Step::NewInPlace);
    return true;
  }

  if (method == Method::Exchange) {
    if (exchange(staging, target)) {
      syncFolder(parent);
      reach(Step::NewInPlace);
      removeQuietly(staging);  // it names the old folder now
      return true;
    }
    if (!exchangeUnsupported(errno)) {
      error = systemError("cannot exchange " + staging.string() + " and " + target.string());
      return false;
    }
  }

  // A folder may be renamed onto an empty folder, and anything else (a link) onto a file:
  // the fresh sibling is of the old entry's kind.
  const fs::path aside = makeSibling(target, REPLACED, error, !fs::is_directory(old));
  if (aside.empty()) return false;
  if (::rename(target.c_str(), aside.c_str()) != 0) {
    error = systemError("cannot move " + target.string() + " aside");
    removeQuietly(aside);
    return false;
  }
  reach(Step::OldSetAside);
  if (::rename(staging.c_str(), target.c_str()) != 0) {
    error = systemError("cannot rename " + staging.string() + " to " + target.string());
    if (::rename(aside.c_str(), target.c_str()) != 0)
      error += systemError("; the old folder stays at " + aside.string() + ", cannot move it back");
    return false;
  }
  syncFolder(parent);
  reach(Step::NewInPlace);
  removeQuietly(aside);
  return true;
}

}  // namespace engine

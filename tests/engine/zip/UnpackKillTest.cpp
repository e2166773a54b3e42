// A process killed in the middle of an unpack leaves under the target's name the old complete
// folder, the new complete one, or none, never a partial one; the next unpack clears the rest.
// The child stops itself at the chosen moment and tells the parent through a pipe, so the
// kill lands exactly there.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/storage/FolderSwap.h"
#include "engine/zip/ArchiveUnpacker.h"
#include "tests/engine/zip/UnpackTestSupport.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

using UnpackKill = VoiceFolderTest;
using Stop = std::function<void()>;

// Runs work in a child process that calls stop at the moment to kill it, and kills it there.
// False when the child never got there.
bool killAtMoment(const std::function<void(const Stop&)>& work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    work([fd = pipe[1]] {
      const char reached = 1;
      if (::write(fd, &reached, 1) != 1) ::_exit(2);
      for (;;) ::pause();
    });
    ::_exit(0);  // finished without stopping
  }
  ::close(pipe[1]);
  pollfd ready{pipe[0], POLLIN, 0};
  char reached = 0;
  const bool stopped = child > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(pipe[0], &reached, 1) == 1;
  ::close(pipe[0]);
  if (child <= 0) return false;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return stopped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A staging folder that holds the new files, as an unpack leaves it just before its swap.
fs::path stagingWith(const fs::path& target, const Files& files) {
  std::string error;
  const fs::path staging = FolderSwap::makeStaging(target, error);
  writeFolder(staging, files);
  return staging;
}

std::vector<std::string> leftoversBeside(const fs::path& target) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(target.parent_path()))
    if (entry.path().filename().string().starts_with(target.filename().string() + "."))
      names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST_F(UnpackKill, AKilledUnpackLeavesACompleteFolderOrNoneAndTheNextCleansUp) {
  enum class Left { OldFolder, NewFolder, NoFolder };
  const std::vector<std::uint8_t> archive = archiveOf(newFiles).bytes();
  const auto unpackStoppingAt = [&](std::size_t files) {
    return [&, files](const Stop& stop) {
      ArchiveUnpacker::unpackFlat(archive, storage, "localizationSounds/en/", {VOICE_FILES}, {},
                                  [&](std::size_t written) {
                                    if (written == files) stop();
                                  });
    };
  };
  const auto swapStoppingAt = [&](FolderSwap::Method method, FolderSwap::Step at) {
    return [&, method, at](const Stop& stop) {
      std::string error;
      FolderSwap::swapIn(stagingWith(target, newFiles), target, error, method, [&](FolderSwap::Step step) {
        if (step == at) stop();
      });
    };
  };
  struct Case {
    const char* label;
    std::function<void(const Stop&)> work;
    Left left;
  };
  const Case cases[] = {
      {"first file in the staging folder", unpackStoppingAt(1), Left::OldFolder},
      {"every file in the staging folder, not yet swapped", unpackStoppingAt(VOICE_FILES), Left::OldFolder},
      {"exchanged, old folder not yet deleted",
       swapStoppingAt(FolderSwap::Method::Exchange, FolderSwap::Step::NewInPlace), Left::NewFolder},
      {"old folder renamed aside, new one not yet in",
       swapStoppingAt(FolderSwap::Method::RenameAside, FolderSwap::Step::OldSetAside), Left::NoFolder},
      {"renamed in, old folder not yet deleted",
       swapStoppingAt(FolderSwap::Method::RenameAside, FolderSwap::Step::NewInPlace), Left::NewFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(parent);
    SetUp();
    const Files others = filesIn(parent / "de");

    ASSERT_TRUE(killAtMoment(c.work));

    EXPECT_EQ(fs::exists(target), c.left != Left::NoFolder);
    EXPECT_EQ(filesIn(target), c.left == Left::OldFolder ? oldFiles : c.left == Left::NewFolder ? newFiles : Files{});
    EXPECT_FALSE(leftoversBeside(target).empty());  // the kill came mid-way

    const UnpackResult next = unpack(archive);
    EXPECT_TRUE(next.ok) << next.message;
    EXPECT_EQ(filesIn(target), newFiles);
    EXPECT_TRUE(leftoversBeside(target).empty());
    EXPECT_EQ(filesIn(parent / "de"), others);
  }
}

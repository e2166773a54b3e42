// The background writer: files reach the disk in the order their saves were handed over, the
// newest content of a file wins, reads through it see what is on its way, flush and the
// destructor wait for the disk, a failed write is traced once and leaves the old file, and
// each write goes through a synced temporary file renamed into place, its folder synced after.
#include "engine/storage/BackgroundWriter.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/FileStorage.h"
#include "tests/support/FileContent.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"
#include "tests/support/WriterGate.h"

using namespace engine;
namespace fs = std::filesystem;
using pellowin::testing::readFile;

namespace {

// What the writer's thread did to the disk, in order, while a log is open: each fsync with the
// path synced and the content it held then, each rename with its two names. The functions
// below stand in for the system's own in this test program and hand every call on to them.
struct SystemCallLog {
  std::mutex mutex;
  bool open = false;
  std::vector<std::string> calls;
};
SystemCallLog& systemCalls() {
  static SystemCallLog log;
  return log;
}

std::string pathOfDescriptor(int fd) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

void logCall(const std::string& call) {
  SystemCallLog& log = systemCalls();
  std::lock_guard lock(log.mutex);
  if (log.open) log.calls.push_back(call);
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  const std::string path = pathOfDescriptor(fd);
  logCall("fsync " + path + (fs::is_regular_file(path) ? " holding \"" + readFile(path) + "\"" : ""));
  return system(fd);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  static const auto system = reinterpret_cast<int (*)(int, const char*, int, const char*)>(::dlsym(RTLD_NEXT, "renameat"));
  logCall("rename " + pathOfDescriptor(fromFolder) + "/" + from + " to " + pathOfDescriptor(toFolder) + "/" + to);
  return system(fromFolder, from, toFolder, to);
}

namespace {

struct Writer : ::testing::Test {
  pellowin::testing::TempFolder dir;
  std::shared_ptr<FileStorage> storage = std::make_shared<FileStorage>(dir.path().string());
  BackgroundWriter writer{storage};

  static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string pendingText(const std::string& path) const {
    const BackgroundWriter::Content content = writer.pending(path);
    return content ? std::string(content->begin(), content->end()) : "<none>";
  }
  std::string onDisk(const std::string& path) const {
    return fs::exists(dir / path) ? readFile(dir / path) : "<none>";
  }
};

}  // namespace

TEST_F(Writer, FilesAreWrittenInTheOrderHandedOverAndTheNewestContentOfAFileWins) {
  pellowin::testing::WriterGate gate;
  writer.write("a", bytes("a1"));
  ASSERT_TRUE(gate.awaitFirst());  // "a" is being written; what follows waits
  writer.write("b", bytes("b1"));
  writer.write("a", bytes("a2"));
  writer.write("a", bytes("a3"));  // takes the waiting "a2"'s place
  writer.write("c", bytes("c1"));
  gate.open();
  writer.flush();
  EXPECT_EQ(gate.written(), (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_EQ(onDisk("a"), "a3");
  EXPECT_EQ(onDisk("b"), "b1");
  EXPECT_EQ(onDisk("c"), "c1");
}

TEST_F(Writer, ReadsSeeTheLastContentHandedOverUntilItIsOnDisk) {
  ASSERT_TRUE(storage->write("a", bytes("old")).ok());
  {
    pellowin::testing::WriterGate gate;
    writer.write("a", bytes("new"));
    ASSERT_TRUE(gate.awaitFirst());
    writer.write("a", bytes("newer"));
    EXPECT_EQ(pendingText("a"), "newer");
    EXPECT_EQ(onDisk("a"), "old");
    EXPECT_EQ(pendingText("b"), "<none>");
  }
  writer.flush();
  EXPECT_EQ(pendingText("a"), "<none>");
  EXPECT_EQ(onDisk("a"), "newer");
}

TEST_F(Writer, TheDestructorWritesWhatIsStillOnItsWay) {
  auto temporary = std::make_unique<BackgroundWriter>(storage);
  {
    pellowin::testing::WriterGate gate;
    temporary->write("save/a.xml", bytes("a"));
    ASSERT_TRUE(gate.awaitFirst());
    temporary->write("save/b.xml", bytes("b"));
  }  // the gate opens: the writer goes on while it is destroyed
  temporary.reset();
  EXPECT_EQ(onDisk("save/a.xml"), "a");
  EXPECT_EQ(onDisk("save/b.xml"), "b");
}

TEST_F(Writer, AFailedWriteLeavesTheOldFileAndIsTracedOnceUntilAWriteOfItWorks) {
  ASSERT_TRUE(storage->write("save/a.xml", bytes("old")).ok());
  pellowin::testing::TraceCapture traces;
  {
    pellowin::testing::FileSizeLimit full(0);
    writer.write("save/a.xml", bytes("new"));
    writer.flush();
    writer.write("save/a.xml", bytes("newer"));
    writer.flush();
  }
  EXPECT_EQ(onDisk("save/a.xml"), "old");
  EXPECT_EQ(pendingText("save/a.xml"), "<none>");  // reads see the disk again
  EXPECT_EQ(traces.count("cannot write \"save/a.xml\""), 1);
  writer.write("save/a.xml", bytes("works"));
  writer.flush();
  EXPECT_EQ(onDisk("save/a.xml"), "works");
  {
    pellowin::testing::FileSizeLimit full(0);
    writer.write("save/a.xml", bytes("fails again"));
    writer.flush();
  }
  EXPECT_EQ(traces.count("cannot write \"save/a.xml\""), 2);
}

TEST_F(Writer, AFolderInAFilesPlaceIsSetAsideContentAndAll) {
  fs::create_directories(dir / "save/a.xml/photos");
  std::ofstream(dir / "save/a.xml/photos/keep.txt") << "keep";
  writer.write("save/a.xml", bytes("state"));
  writer.flush();
  EXPECT_EQ(onDisk("save/a.xml"), "state");
  EXPECT_EQ(readFile(dir / "save/a.xml.set-aside/photos/keep.txt"), "keep");
}

TEST_F(Writer, EachFileGoesToASyncedTemporaryThatIsRenamedIntoPlaceAndItsFolderIsSyncedAfter) {
  ASSERT_TRUE(storage->write("save/a.xml", bytes("old")).ok());
  {
    std::lock_guard lock(systemCalls().mutex);
    systemCalls().open = true;
  }
  writer.write("save/a.xml", bytes("new"));
  writer.flush();
  std::vector<std::string> calls;
  {
    std::lock_guard lock(systemCalls().mutex);
    systemCalls().open = false;
    calls.swap(systemCalls().calls);
  }
  const std::string folder = (dir / "save").string();
  ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
  // The temporary sibling holds the whole new content when it is synced...
  const std::string prefix = "fsync " + folder + "/a.xml.tmp-";
  ASSERT_TRUE(calls[0].starts_with(prefix)) << calls[0];
  const std::string temporary = calls[0].substr(6, calls[0].find(' ', prefix.size()) - 6);
  EXPECT_EQ(calls[0], "fsync " + temporary + " holding \"new\"");
  // ...then takes the file's name in one rename, and the folder's entry is synced last.
  EXPECT_EQ(calls[1], "rename " + temporary + " to " + folder + "/a.xml");
  EXPECT_EQ(calls[2], "fsync " + folder);
  EXPECT_EQ(onDisk("save/a.xml"), "new");
  EXPECT_EQ(storage->list("save"), std::vector<std::string>{"a.xml"});
}

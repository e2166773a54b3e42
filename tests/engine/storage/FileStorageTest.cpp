/*
 * Runs FileStorage against a real temporary folder and checks two things after each action: the
 * status it returns and what then stands on the disk. The tests plant files, links, folders and a
 * FIFO directly through std::filesystem and system calls, so the storage meets states it did not
 * make itself. The fixture keeps one file outside the storage's root, and the link tests compare
 * its content afterwards to prove that nothing was written or removed through a link. Each test
 * builds its own FileStorage on the fixture's root.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/FileStorage.h"
#include "tests/support/FileContent.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;
using pellowin::testing::readFile;

namespace {

// The order of the members matters: root and outside are initialised from dir, so dir has to be
// declared before them. It is also destroyed after them.
struct Storage : ::testing::Test {
  pellowin::testing::TempFolder dir;
  fs::path root = dir / "root";
  fs::path outside = dir / "outside.txt";
  // Creates "save" up front because put() goes through std::ofstream, which does not create
  // missing folders.
  void SetUp() override {
    fs::create_directories(root / "save");
    put(outside, "outside");
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // bytes can be read on the next line. It opens through links, so it must not be given a link
  // whose target has to stay unchanged.
  static void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
};

}  // namespace

TEST_F(Storage, WritesCreateFoldersAndReplaceWhole) {
  FileStorage storage(root.string());
  ASSERT_TRUE(storage.write("new/a.bin", bytes("123")).ok());
  // The second content is shorter on purpose: writing "9" over "123" without cutting the file
  // would leave "923".
  ASSERT_TRUE(storage.write("new/a.bin", bytes("9")).ok());
  const FileRead read = storage.read("new/a.bin", 100);
  ASSERT_TRUE(read.ok()) << read.reason;
  EXPECT_EQ(read.bytes, bytes("9"));
  EXPECT_TRUE(storage.isDirectory("new"));
  EXPECT_EQ(storage.list("new"), (std::vector<std::string>{"a.bin"}));  // no temporary left behind
  EXPECT_EQ(storage.read("missing", 100).status, FileStatus::Missing);
  // A missing folder on the way counts as a missing file, not as an error of its own.
  EXPECT_EQ(storage.read("missing/a.bin", 100).status, FileStatus::Missing);
}

TEST_F(Storage, PathsThatLeaveTheRootAreRefused) {
  fs::create_directories(dir / "elsewhere");
  fs::create_symlink(dir / "elsewhere", root / "link");
  FileStorage storage(root.string());
  // Each entry is refused for a different reason. In "a/../../x" the first ".." only returns to
  // the root and the second leaves it; "link/x" looks inside by its text but passes through a link
  // that leads out; "save/" ends without a file name.
  const char* refused[] = {"../elsewhere/x", "a/../../x", "/etc/passwd", "link/x", "save/", ".."};
  for (const char* path : refused) {
    EXPECT_EQ(storage.write(path, bytes("1")).status, FileStatus::Refused) << path;
    EXPECT_EQ(storage.read(path, 100).status, FileStatus::Refused) << path;
  }
  // The status alone would not show a write that happened before the refusal: "link/x" would have
  // left a file named x here.
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  // A double slash counts as one, and ".." that stays inside is fine.
  EXPECT_EQ(*storage.resolve("assets//logo_en.png"), (root / "assets" / "logo_en.png").string());
  // No folder "a" exists, so the ".." is worked out on the path's text. Handed to the system as it
  // stands, "a/../b" would fail on the missing "a".
  EXPECT_EQ(*storage.resolve("a/../b"), (root / "b").string());
  EXPECT_TRUE(storage.write("a/../b", bytes("1")).ok());
  EXPECT_EQ(readFile(root / "b"), "1");
}

// Only a regular file within the limit is read; whatever else stands there is reported, and
// reading it neither blocks nor follows it.
TEST_F(Storage, ReadsReportWhatStandsInPlaceOfAFile) {
  // make receives a path at which nothing stands and puts the obstacle there. It is a
  // std::function because one of the lambdas captures the fixture to reach root, which a plain
  // function pointer could not hold.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    FileStatus expected;
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }, FileStatus::Folder},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, FileStatus::NotAFile},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, FileStatus::NotAFile},
      {"a link to a file inside", [&](const fs::path& p) {
         put(root / "real.bin", "x");
         fs::create_symlink(root / "real.bin", p);
       }, FileStatus::NotAFile},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); }, FileStatus::NotAFile},
      {"one byte past the limit", [](const fs::path& p) { put(p, std::string(11, 'x')); }, FileStatus::TooLarge},
      {"exactly the limit", [](const fs::path& p) { put(p, std::string(10, 'x')); }, FileStatus::Ok},
      {"an empty file", [](const fs::path& p) { put(p, ""); }, FileStatus::Ok},
  };
  FileStorage storage(root.string());
  for (const Case& c : cases) {
    const fs::path path = root / "save" / "state.xml";
    // Clears whatever the previous case left, of any kind. For a link this removes the link itself
    // and not its target, so /dev/zero and real.bin are untouched.
    fs::remove_all(path);
    c.make(path);
    // The limit of 10 is inclusive: 10 bytes give Ok, 11 give TooLarge, and 0 bytes are a valid
    // file rather than a missing one.
    const FileRead read = storage.read("save/state.xml", 10);
    EXPECT_EQ(read.status, c.expected) << c.what << ": " << read.reason;
    EXPECT_LE(read.bytes.size(), 10u) << c.what;
    // A failed read hands over no bytes at all, so a caller cannot take the first 10 of 11 bytes
    // for the whole file.
    if (!read.ok()) {
      EXPECT_TRUE(read.bytes.empty()) << c.what;
    }
    // This includes the dangling link: exists() reports that the name is taken, where fs::exists
    // would follow the link and say no.
    EXPECT_TRUE(storage.exists("save/state.xml")) << c.what;
  }
}

TEST_F(Storage, AFileWithoutReadPermissionIsUnreadable) {
  FileStorage storage(root.string());
  put(root / "save" / "state.xml", "secret");
  fs::permissions(root / "save" / "state.xml", fs::perms::none);
  pellowin::testing::PermissionsApply permissions(dir.path());
  // A process running as root can read the file whatever its mode, so Unreadable can only be
  // expected where modes are enforced.
  if (!permissions.holds()) GTEST_SKIP() << "file permissions do not apply to this process";
  EXPECT_EQ(storage.read("save/state.xml", 100).status, FileStatus::Unreadable);
  // It can still be replaced: the folder is writable.
  EXPECT_TRUE(storage.write("save/state.xml", bytes("new")).ok());
  // Also shows that the replacement does not take over the old file's mode, which would leave it
  // unreadable again.
  EXPECT_EQ(storage.read("save/state.xml", 100).bytes, bytes("new"));
}

TEST_F(Storage, WritesNeverGoThroughALink) {
  FileStorage storage(root.string());
  // A link on the file's own name is replaced as a name; on a stale temporary name it is
  // removed. Neither writes into what it points at.
  fs::create_symlink(outside, root / "save" / "a.xml");
  fs::create_symlink(outside, root / "save" / "b.xml.tmp");
  fs::create_symlink(outside, root / "save" / "b.xml.tmp-1-0-0");
  // Shares the prefix of the temporary names but is a folder, so clearing stale temporaries must
  // pass over it; the list at the end still expects it.
  fs::create_directories(root / "save" / "b.xml.tmp-folder");
  ASSERT_TRUE(storage.write("save/a.xml", bytes("a")).ok());
  ASSERT_TRUE(storage.write("save/b.xml", bytes("b")).ok());
  EXPECT_EQ(readFile(outside), "outside");
  // symlink_status looks at the name itself. Asking is_regular_file about the path would follow a
  // surviving link to outside.txt and pass wrongly.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "save" / "a.xml")));
  EXPECT_EQ(readFile(root / "save" / "a.xml"), "a");
  EXPECT_EQ(readFile(root / "save" / "b.xml"), "b");
  EXPECT_EQ(storage.list("save"), (std::vector<std::string>{"a.xml", "b.xml", "b.xml.tmp-folder"}));
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  FileStorage storage(root.string());
  ASSERT_TRUE(storage.write("save/a.xml", bytes("old")).ok());
  {
    // The old content is 3 bytes and the new one 22, so the write can break off partway, after at
    // most 4 bytes. The limit ends with the block, before the disk is checked.
    pellowin::testing::FileSizeLimit full(4);
    const FileResult result = storage.write("save/a.xml", bytes("longer than four bytes"));
    EXPECT_EQ(result.status, FileStatus::Unwritable);
    EXPECT_FALSE(result.reason.empty());
  }
  EXPECT_EQ(readFile(root / "save" / "a.xml"), "old");
  EXPECT_EQ(storage.list("save"), (std::vector<std::string>{"a.xml"}));
}

TEST_F(Storage, AFolderInPlaceIsNeverWrittenOverOrRemovedButCanBeSetAside) {
  FileStorage storage(root.string());
  // Occupies the first set-aside name as well, so moveAside has to look further. Each keep.txt
  // holds the name of its own folder, which later shows which folder ended up where.
  for (const char* name : {"state.xml", "state.xml.set-aside"}) {
    fs::create_directories(root / "save" / name);
    put(root / "save" / name / "keep.txt", name);
  }
  EXPECT_EQ(storage.write("save/state.xml", bytes("x")).status, FileStatus::Folder);
  EXPECT_EQ(storage.removeFile("save/state.xml").status, FileStatus::Folder);
  EXPECT_EQ(readFile(root / "save" / "state.xml" / "keep.txt"), "state.xml");

  const FileMove aside = storage.moveAside("save/state.xml");
  ASSERT_TRUE(aside.ok()) << aside.reason;
  EXPECT_EQ(aside.newPath, "save/state.xml.set-aside-2");  // the first free name
  EXPECT_EQ(readFile(root / "save" / "state.xml.set-aside-2" / "keep.txt"), "state.xml");
  EXPECT_EQ(readFile(root / "save" / "state.xml.set-aside" / "keep.txt"), "state.xml.set-aside");
  // The same write that was refused as Folder above works now, because moving the folder aside
  // freed the name.
  EXPECT_TRUE(storage.write("save/state.xml", bytes("x")).ok());
  EXPECT_EQ(storage.moveAside("save/missing.xml").status, FileStatus::Missing);
}

TEST_F(Storage, RemovingALinkLeavesItsTarget) {
  FileStorage storage(root.string());
  fs::create_symlink(outside, root / "save" / "a.xml");
  EXPECT_TRUE(storage.removeFile("save/a.xml").ok());
  // Since exists() also counts links that lead nowhere, false here means that the name itself is
  // gone.
  EXPECT_FALSE(storage.exists("save/a.xml"));
  EXPECT_EQ(readFile(outside), "outside");
  EXPECT_EQ(storage.removeFile("save/a.xml").status, FileStatus::Missing);
}

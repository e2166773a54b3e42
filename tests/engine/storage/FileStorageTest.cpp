#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/FileStorage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct Storage : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("storage-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir / "root"); }
  void TearDown() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(Storage, WritesCreateFoldersAndReplaceWhole) {
  FileStorage storage((dir / "root").string());
  ASSERT_TRUE(storage.write("save/a.bin", {1, 2, 3}));
  ASSERT_TRUE(storage.write("save/a.bin", {9}));
  EXPECT_EQ(*storage.read("save/a.bin"), (std::vector<std::uint8_t>{9}));
  EXPECT_TRUE(storage.isDirectory("save"));
  EXPECT_EQ(storage.list("save"), (std::vector<std::string>{"a.bin"}));  // no temporary left behind
  EXPECT_FALSE(storage.read("missing").has_value());
}

TEST_F(Storage, PathsThatLeaveTheRootAreRefused) {
  fs::create_directories(dir / "outside");
  fs::create_symlink(dir / "outside", dir / "root" / "link");
  FileStorage storage((dir / "root").string());
  const char* refused[] = {"../outside/x", "a/../../x", "/etc/passwd", "link/x"};
  for (const char* path : refused) {
    EXPECT_FALSE(storage.resolve(path).has_value()) << path;
    EXPECT_FALSE(storage.write(path, {1})) << path;
  }
  EXPECT_FALSE(fs::exists(dir / "outside" / "x"));
  // A double slash counts as one, and ".." that stays inside is fine.
  EXPECT_EQ(*storage.resolve("assets//logo_en.png"), (dir / "root" / "assets" / "logo_en.png").string());
  EXPECT_EQ(*storage.resolve("a/../b"), (dir / "root" / "b").string());
}

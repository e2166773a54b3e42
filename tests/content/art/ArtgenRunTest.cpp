// Runs the picture generator as the build does: the same bytes on every run whatever the
// number of threads, stale files of earlier runs removed (and nothing else touched), and a
// clear failure when a font is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/TempFolder.h"
namespace fs = std::filesystem;

namespace {

using TempDir = pellowin::testing::TempFolder;

// The quotes keep a path with spaces as one shell word. The path itself must hold no single quote,
// which would end the quoting early.
std::string shellQuoted(const fs::path& p) { return "'" + p.string() + "'"; }

int runArtgen(const fs::path& out, int threads, const std::string& sansBold = PELLOWIN_DEJAVU_SANS_BOLD) {
  const std::string command = shellQuoted(ARTGEN_PATH) + " --out " + shellQuoted(out) + " --sans-bold " + shellQuoted(sansBold) +
                              " --sans " + shellQuoted(PELLOWIN_DEJAVU_SANS) + " --cjk-bold " +
                              shellQuoted(PELLOWIN_NOTO_SANS_CJK_BOLD) + " --threads " + std::to_string(threads) +
                              " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // system() returns a wait status, not the exit code, so it is unpacked here. A run that did not
  // exit normally gives -1, which the tests see as a failure like any non-zero code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keys are paths relative to root with forward slashes, so trees under different roots compare
// equal. Folders leave no entry, even empty ones.
std::map<std::string, std::string> contents(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

void touch(const fs::path& file) {
  // ofstream creates no folders, so the parents have to exist first.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "stale";
}

}  // namespace

TEST(Artgen, SameBytesEveryRunAndStaleFilesGo) {
  TempDir first, second;
  ASSERT_EQ(runArtgen(first.path(), 2), 0);
  ASSERT_EQ(runArtgen(second.path(), 4), 0);
  const auto a = contents(first.path());
  const auto b = contents(second.path());
  // Two empty trees would also be equal; this floor makes the comparison mean something.
  ASSERT_GT(a.size(), 20u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    // With equal counts, finding each name of a in b proves that both runs wrote the same set of
    // names.
    ASSERT_TRUE(b.count(name)) << name;
    // Comparing to a bool keeps a failure from printing whole binary files.
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
  }

  // Leftovers of an earlier run in the picture folders go; a bundle beside them stays.
  touch(first.path() / "cat/assets/oldPicture.png");
  touch(first.path() / "base/assets/base_atlas9.png");
  touch(first.path() / "base/assets/base_atlas9.atlas.json");
  touch(first.path() / "cat/bundle/bundle.json");
  ASSERT_EQ(runArtgen(first.path(), 4), 0);
  EXPECT_FALSE(fs::exists(first.path() / "cat/assets/oldPicture.png"));
  EXPECT_FALSE(fs::exists(first.path() / "base/assets/base_atlas9.png"));
  EXPECT_FALSE(fs::exists(first.path() / "base/assets/base_atlas9.atlas.json"));
  EXPECT_TRUE(fs::exists(first.path() / "cat/bundle/bundle.json"));
  // The second folder never had a bundle, so this one must go before the trees can match.
  fs::remove_all(first.path() / "cat/bundle");
  EXPECT_TRUE(contents(first.path()) == b) << "a second run over the first changed the pictures";
}

TEST(Artgen, MissingFontFailsWithoutWriting) {
  TempDir out;
  EXPECT_NE(runArtgen(out.path(), 1, "/nonexistent/font.ttf"), 0);
  // Even a partial output, such as a folder made before the font was opened, fails here.
  EXPECT_TRUE(fs::is_empty(out.path()));
}

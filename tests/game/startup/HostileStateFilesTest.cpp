/*
 * Starts the real game with trouble standing where the settings or the progress file belongs, and
 * checks that it reaches its main menu on the defaults. One suite plants things the game can
 * replace, then proves that saving works again; the other makes the replacement or the read fail
 * and proves that the game goes on in memory. Both cross a table with the two state files and
 * plant the trouble before the launch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "game/configs/GameConfig.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/controllers/SettingsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/FileContent.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/TraceCapture.h"

using namespace game;
namespace fs = std::filesystem;
using pellowin::testing::readFile;

namespace {

void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
// Two bytes of length, high byte first, then the text, so the text may hold at most 65535 bytes.
// The 30 bytes of {"settings":{"language":"de"}} get the prefix 0x00 0x1E; the braces build a
// two-character string, which keeps the zero byte.
std::string framed(const std::string& text) { return std::string{char(text.size() >> 8), char(text.size() & 0xFF)} + text; }

// What stands in place of a state file before the game starts.
struct Hostile {
  const char* name;
  std::function<void(const fs::path& file, const fs::path& outside)> make;
  bool setAside = false;  // a folder the game renames aside, content and all
};

// The oversize row writes 65538 bytes, one more than the largest framed file: 2 of prefix and
// 65535 of text. The last row leaves the state file itself missing and puts a link at its
// temporary name, so a write through that name would land in the outside file.
const Hostile HOSTILE[] = {
    {"Folder",
     [](const fs::path& file, const fs::path&) { put(file / "photos" / "keep.txt", "keep"); }, true},
    {"Fifo", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"LinkToDevZero", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); }},
    {"LinkToAFileOutside", [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file); }},
    {"Oversize", [](const fs::path& file, const fs::path&) { put(file, std::string(2 + 0xFFFF + 1, '\xFF')); }},
    {"LinkedTemporaryName",
     [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file.string() + ".tmp"); }},
};

struct StateFile {
  const char* name;
  std::string (*path)();
};
// The paths are kept as functions, called only when a fixture or a test runs, so this table needs
// no finished path during static initialization.
const StateFile STATE_FILES[] = {{"Settings", GameConfig::settingsDataPath}, {"Games", GameConfig::gamesDataPath}};

// Every row of a table for each of the two state files, named by both.
template <const auto& ROWS>
auto eachRowForEachFile() {
  return ::testing::Combine(::testing::Range(0, int(std::size(ROWS))), ::testing::Range(0, int(std::size(STATE_FILES))));
}
template <const auto& ROWS>
std::string caseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  // Row 0 of HOSTILE with file 0 becomes FolderSettings. GoogleTest wants unique names of letters,
  // digits and underscores, so a row's name must keep to these.
  return std::string(ROWS[std::get<0>(info.param)].name) + STATE_FILES[std::get<1>(info.param)].name;
}

nlohmann::json defaultsOf(const std::string& path) {
  if (path == GameConfig::settingsDataPath()) return {{"settings", GameConfig::defaultSettingsData()}};
  return {{"locations", GameConfig::defaultLocationsData()}};
}

struct HostileStateFiles : ::testing::TestWithParam<std::tuple<int, int>> {
  support::GameLaunch game;
  pellowin::testing::TempFolder elsewhere;
  // Members are initialised in declaration order: outside needs elsewhere, and file needs game and
  // path, so moving them breaks the set-up.
  fs::path outside = elsewhere / "diary.txt";
  std::string path = STATE_FILES[std::get<1>(GetParam())].path();
  fs::path file = game.storagePath() / path;
  const Hostile& hostile = HOSTILE[std::get<0>(GetParam())];

  void SetUp() override {
    put(outside, "private");
    fs::create_directories(file.parent_path());
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_all, ignored);
    fs::permissions(file.parent_path(), fs::perms::owner_all, ignored);
  }
  int tracesNamingTheFile(const pellowin::testing::TraceCapture& traces) const {
    // The closing quote keeps a longer name, such as the path plus .tmp, out of the count.
    return traces.count("\"" + path + "\"");
  }
  // Nothing of an interrupted or diverted write is left beside the file.
  void expectNoTemporaryBeside() const {
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(file.filename().string() + ".tmp"))
          << entry.path();
  }
};

}  // namespace

TEST_P(HostileStateFiles, TheGameReachesItsMainMenuReplacesTheFileAndSavesAgain) {
  hostile.make(file, outside);
  pellowin::testing::TraceCapture traces;
  ASSERT_TRUE(game.launchToMainMenu());
  FileProcessor::flush();

  EXPECT_EQ(readFile(outside), "private");
  // symlink_status does not follow links, so a link left in place fails here even if its target is
  // a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  EXPECT_EQ(FileProcessor::loadFromFile(path), defaultsOf(path));
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  if (hostile.setAside) {
    EXPECT_EQ(readFile(file.string() + ".set-aside/photos/keep.txt"), "keep");
  }
  EXPECT_LE(tracesNamingTheFile(traces), 1);
  expectNoTemporaryBeside();

  // Saving works from now on.
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();
  EXPECT_EQ(SettingsDataController::savedLanguage(), "fr");
  // The progress file is written here whichever file the row spoiled; after reset() the controller
  // has to read it again, and cat, the first default location, comes back as completed.
  nlohmann::json progress = defaultsOf(GameConfig::gamesDataPath());
  progress["locations"][0]["isWined"] = true;
  EXPECT_TRUE(FileProcessor::saveToFile(GameConfig::gamesDataPath(), progress));
  LocationsDataController::reset();
  EXPECT_EQ(LocationsDataController::locationStates().completedLocations, std::vector<std::string>{"cat"});
  EXPECT_EQ(readFile(outside), "private");
}

INSTANTIATE_TEST_SUITE_P(EachFile, HostileStateFiles, eachRowForEachFile<HOSTILE>(), caseName<HOSTILE>);

namespace {

// Storage that refuses to replace the file, or a file the system refuses to read: the game runs
// on its defaults in memory, leaves what stands there as it was, and says so once for each
// trouble (a damaged file it cannot replace: that it is damaged, and that the write failed).
enum class Refusal { DiskFull, ReadOnlyFolder, UnreadableFile };
struct Unreplaceable {
  const char* name;
  Refusal refusal;
  const char* standing;  // the relative path of what stands there, checked unchanged at the end
  std::string content;
  int traces;  // lines naming the file
};
// The unreadable row holds a well-formed setting of "de", so the "en" expected after the launch
// shows that its content was not taken.
const Unreplaceable UNREPLACEABLE[] = {{"DiskFull", Refusal::DiskFull, "", "damaged", 2},
                                       {"ReadOnlyFolder", Refusal::ReadOnlyFolder, "keep.txt", "keep", 2},
                                       {"Unreadable", Refusal::UnreadableFile, "", framed(R"({"settings":{"language":"de"}})"), 1}};

struct UnreplaceableStateFiles : ::testing::TestWithParam<std::tuple<int, int>> {
  support::GameLaunch game;
  std::string path = STATE_FILES[std::get<1>(GetParam())].path();
  fs::path file = game.storagePath() / path;
  const Unreplaceable& storage = UNREPLACEABLE[std::get<0>(GetParam())];
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(file.parent_path(), fs::perms::owner_all, ignored);
    fs::permissions(file, fs::perms::owner_all, ignored);
  }
};

}  // namespace

TEST_P(UnreplaceableStateFiles, TheGameRunsOnItsDefaultsWithOneTrace) {
  // A row with a relative path turns the state file's path into a folder: with keep.txt the
  // content lies in a file inside it.
  const fs::path standing = *storage.standing ? file / storage.standing : file;
  put(standing, storage.content);
  std::optional<pellowin::testing::PermissionsApply> permissions;
  std::optional<pellowin::testing::FileSizeLimit> full;
  if (storage.refusal == Refusal::DiskFull) {
    // The limit is set only after put(), which still has to write the content.
    full.emplace(0);
  } else {
    permissions.emplace(game.storagePath());
    if (!permissions->holds()) GTEST_SKIP() << "file permissions do not apply to this process";
    if (storage.refusal == Refusal::ReadOnlyFolder)
      fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    else
      fs::permissions(file, fs::perms::none);
  }
  pellowin::testing::TraceCapture traces;
  ASSERT_TRUE(game.launchToMainMenu());
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  EXPECT_EQ(LocationsDataController::locationStates().uncompletedLocations.size(), 14u);

  // More reads and saves of the same file add no trace.
  TextProcessor::setCurrentLang("fr");
  // This save must leave the standing file as it was, yet fr has to stay current in memory.
  SettingsDataController::saveLanguage();
  LocationsDataController::reset();
  LocationsDataController::reset();
  FileProcessor::flush();
  EXPECT_EQ(TextProcessor::currentLang(), "fr");
  EXPECT_EQ(traces.count("\"" + path + "\""), storage.traces);
  EXPECT_TRUE(traces.contains("in memory"));
  full.reset();
  permissions.reset();
  // A file without permissions could not be read back, so its owner's rights return before the
  // comparison.
  fs::permissions(standing, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(standing), storage.content);
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnreplaceableStateFiles, eachRowForEachFile<UNREPLACEABLE>(), caseName<UNREPLACEABLE>);

/*
 * Saves settings, progress and single values through FileProcessor and checks the bytes on disk
 * and what the controllers make of them. A file is a two-byte big-endian length followed by JSON
 * text. Saves are queued for a writer: reads through FileProcessor see them at once, while a
 * direct look at the disk needs a flush first. Damaged content counts as missing and is replaced
 * by defaults, but a file that cannot be read is left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/game/GameTestSupport.h"
#include "engine/storage/FileStorage.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/controllers/SettingsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/support/FileContent.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/WriterGate.h"

using namespace game;

namespace {

struct StateFiles : ::testing::Test {
  support::TempFolder storage;
  void SetUp() override { support::resetAllServices(storage.path()); }
  // Reads the disk directly, past FileProcessor, so the queued saves have to land first.
  std::vector<std::uint8_t> bytesOf(const std::string& path) {
    FileProcessor::flush();
    return pellowin::testing::readFileBytes(storage.path() / path);
  }
  void writeRaw(const std::string& path, const std::string& bytes) {
    FileProcessor::flush();  // no earlier save lands over these bytes
    std::filesystem::create_directories((storage.path() / path).parent_path());
    std::ofstream(storage.path() / path, std::ios::binary) << bytes;
  }
};

// Builds the prefix by hand: the 15 characters of {"settings":[]} give the bytes 0x00 0x0F. The
// braces make a string of two characters; with parentheses the first value would be taken as a
// repeat count. Two bytes can count up to 65535.
std::string framed(const std::string& text) {
  return std::string{char(text.size() >> 8), char(text.size() & 0xFF)} + text;
}

}  // namespace

TEST_F(StateFiles, EnglishSettingsAreThirtyTwoBytesWithABigEndianLength) {
  // Asking for the settings is enough to write the defaults when there is no file.
  SettingsDataController::settingsData();
  const auto bytes = bytesOf("save/settingsData.xml");
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes[0], 0x00);
  // 0x1E is 30, the length of the JSON text; with the two prefix bytes that makes 32.
  EXPECT_EQ(bytes[1], 0x1E);
  EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end()), R"({"settings":{"language":"en"}})");
}

// With no settings file the device language becomes the default, and init() also stores it.
TEST_F(StateFiles, FirstLaunchOnAGermanDeviceStartsInGerman) {
  GameConfig::setDeviceLanguage("de");
  TextProcessor::init();
  EXPECT_EQ(TextProcessor::currentLang(), "de");
  EXPECT_EQ(FileProcessor::loadFromFile("save/settingsData.xml")->dump(), R"({"settings":{"language":"de"}})");
}

TEST_F(StateFiles, AnUnsupportedDeviceOrStoredLanguageGivesEnglish) {
  GameConfig::setDeviceLanguage("hi");
  // No file exists yet, so this tests the device language; the save below then tests a stored one.
  EXPECT_EQ(SettingsDataController::savedLanguage(), "en");
  FileProcessor::saveToFile("save/settingsData.xml", {{"settings", {{"language", "hi"}}}});
  TextProcessor::init();
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  // Reading never rewrites it: the stored "hi" waits for the next change of language.
  EXPECT_EQ(FileProcessor::loadFromFile("save/settingsData.xml")->dump(), R"({"settings":{"language":"hi"}})");
}

// Saving changes the language inside the stored object instead of writing a new one. In the dump
// "extra" comes first because nlohmann::json sorts object keys.
TEST_F(StateFiles, SavingTheLanguageKeepsTheOtherSettings) {
  FileProcessor::saveToFile("save/settingsData.xml", {{"settings", {{"language", "en"}, {"extra", 1}}}});
  TextProcessor::init();
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();
  EXPECT_EQ(FileProcessor::loadFromFile("save/settingsData.xml")->dump(),
            R"({"settings":{"extra":1,"language":"fr"}})");
}

// Unlike the unsupported but well-formed "hi" above, which stays on disk, these contents are
// replaced.
TEST_F(StateFiles, DamagedFilesCountAsMissingAndAreRewrittenWithDefaults) {
  // Every case is written to both files, also where its text was made for one of them: the last is
  // valid JSON but holds no settings. The third announces 0x40 = 64 bytes and has 2.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"one byte", std::string(1, '\0')},
      {"shorter than its prefix", std::string{'\0', char(0x40)} + "{}"},
      {"not JSON", framed("{not json")},
      {"wrong shape", framed(R"({"settings":[]})")},
      {"language not a text", framed(R"({"settings":{"language":5}})")},
      {"locations wrong shape", framed(R"({"locations":[{"name":"cat"}]})")},
  };
  for (const Case& c : cases) {
    writeRaw("save/settingsData.xml", c.bytes);
    writeRaw("save/gamesData.xml", c.bytes);
    // This read is what puts the default settings in place of the damaged ones; init() below does
    // the same for the locations.
    EXPECT_EQ(SettingsDataController::savedLanguage(), "en") << c.what;
    LocationsDataController::init();
    EXPECT_EQ(LocationsDataController::locationStates().uncompletedLocations.size(), 14u) << c.what;
    EXPECT_EQ(FileProcessor::loadFromFile("save/settingsData.xml")->dump(), R"({"settings":{"language":"en"}})")
        << c.what;
    EXPECT_EQ((*FileProcessor::loadFromFile("save/gamesData.xml"))["locations"].size(), 14u) << c.what;
  }
}

// A win or loss changes the lists in memory, and the file keeps its defaults.
TEST_F(StateFiles, ProgressStaysInMemoryUntilTheNextReset) {
  LocationsDataController::init();
  auto states = LocationsDataController::locationStates();
  EXPECT_TRUE(states.completedLocations.empty());
  EXPECT_EQ(states.uncompletedLocations.front(), "cat");
  EXPECT_EQ(states.uncompletedLocations.back(), "rabbit");

  LocationsDataController::saveLocationWined("cat");
  LocationsDataController::saveLocationWined("unicorn");  // not in the list: nothing changes
  // Fetched again, because `states` is a copy from before the win.
  states = LocationsDataController::locationStates();
  EXPECT_EQ(states.completedLocations, std::vector<std::string>{"cat"});
  EXPECT_EQ(states.uncompletedLocations.size(), 13u);
  // "cat" is the first entry of the file and still not won there.
  EXPECT_FALSE((*FileProcessor::loadFromFile("save/gamesData.xml"))["locations"][0]["isWined"].get<bool>());

  LocationsDataController::saveLocationLost("cat");
  EXPECT_TRUE(LocationsDataController::locationStates().completedLocations.empty());
  // Won once more, so that the reset has something to clear.
  LocationsDataController::saveLocationWined("cat");
  LocationsDataController::reset();
  EXPECT_TRUE(LocationsDataController::locationStates().completedLocations.empty());
}

TEST_F(StateFiles, ALongerTextThanThePrefixCountsIsRefusedAndTheOldFileKept) {
  FileProcessor::saveToFile("versions/version.json", {{"en", 1}});
  // 70000 characters and two quotes are 70002 bytes, more than the 65535 a two-byte prefix can
  // count. The refusal comes back as false, and the value saved before stays.
  EXPECT_FALSE(FileProcessor::saveToFile("versions/version.json", std::string(70000, 'x')));
  EXPECT_EQ(FileProcessor::loadFromFile("versions/version.json")->dump(), R"({"en":1})");
  EXPECT_TRUE(FileProcessor::saveToFile("save/null.xml", nullptr));
  // A stored null is a value: the result is present and holds JSON null, whereas a missing file
  // gives no result.
  EXPECT_TRUE(FileProcessor::loadFromFile("save/null.xml")->is_null());
}

// Null, false, zero, NaN and the empty text all become null, but an empty object or list is kept
// as it is.
TEST_F(StateFiles, AMissingOrFalsyValueIsWrittenAsNull) {
  struct Case {
    const char* what;
    nlohmann::json data;
    const char* text;
  } cases[] = {
      {"null", nullptr, "null"},   {"false", false, "null"},   {"zero", 0, "null"},
      {"zero real", 0.0, "null"},  {"NaN", NAN, "null"},       {"empty text", "", "null"},
      {"empty object", nlohmann::json::object(), "{}"},        {"empty list", nlohmann::json::array(), "[]"},
      {"true", true, "true"},      {"one", 1, "1"},            {"a text", "x", "\"x\""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(FileProcessor::saveToFile("save/value.xml", c.data)) << c.what;
    // Reading flushes, so each value is on disk before the next one is saved to the same path.
    EXPECT_EQ(bytesOf("save/value.xml"), FileProcessor::frame(c.text)) << c.what;
  }
}

// The byte 0xFF never occurs in UTF-8, and dump() throws on it by default. It is written as U+FFFD
// instead, the bytes EF BF BD.
TEST_F(StateFiles, ATextThatIsNoUtf8IsWrittenWithReplacementsRatherThanThrown) {
  EXPECT_TRUE(FileProcessor::saveToFile("save/value.xml", {{"settings", {{"language", "\xFF"}}}}));
  EXPECT_EQ(FileProcessor::loadFromFile("save/value.xml")->dump(), "{\"settings\":{\"language\":\"\xEF\xBF\xBD\"}}");
}

TEST_F(StateFiles, SavesNeverWaitForTheDiskAndEveryReadSeesThemAtOnce) {
  pellowin::testing::WriterGate stalledDisk;
  ASSERT_TRUE(FileProcessor::saveToFile("save/value.xml", 1));
  // Without this wait the later saves could be queued before the writer has taken up the first,
  // and the order checked at the end would not be certain.
  ASSERT_TRUE(stalledDisk.awaitFirst());  // the writer stands at the disk with it
  TextProcessor::init();                  // the missing settings get their defaults
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();
  LocationsDataController::init();
  EXPECT_EQ(SettingsDataController::savedLanguage(), "fr");
  // FileProcessor counts a queued save as an existing file, while the checks of the real disk
  // below find nothing yet.
  EXPECT_TRUE(FileProcessor::isFileExisted("save/settingsData.xml"));
  EXPECT_EQ(LocationsDataController::locationStates().uncompletedLocations.size(), 14u);
  EXPECT_FALSE(std::filesystem::exists(storage / "save/settingsData.xml"));
  EXPECT_FALSE(std::filesystem::exists(storage / "save/gamesData.xml"));

  // Must come before bytesOf, whose flush would otherwise wait for a writer that is held back.
  stalledDisk.open();
  EXPECT_EQ(bytesOf("save/settingsData.xml"), FileProcessor::frame(R"({"settings":{"language":"fr"}})"));
  // The defaults waited behind the value and gave way to the newer settings unwritten.
  EXPECT_EQ(stalledDisk.written(),
            (std::vector<std::string>{"save/value.xml", "save/settingsData.xml", "save/gamesData.xml"}));
}

TEST_F(StateFiles, AFileThatCannotBeReadIsNeverSavedOverUntilItReadsAgain) {
  writeRaw("save/settingsData.xml", framed(R"({"settings":{"language":"de"}})"));
  FileProcessor::flush();
  pellowin::testing::PermissionsApply permissions(storage.path());
  if (!permissions.holds()) GTEST_SKIP() << "file permissions do not apply to this process";
  std::filesystem::permissions(storage / "save/settingsData.xml", std::filesystem::perms::none);
  // The stored "de" cannot be read, so the game runs in English without writing its defaults over
  // the file.
  TextProcessor::init();
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();
  // A direct save is refused as well, and reports it with false.
  EXPECT_FALSE(FileProcessor::saveToFile("save/settingsData.xml", {{"settings", {{"language", "es"}}}}));
  FileProcessor::flush();
  std::filesystem::permissions(storage / "save/settingsData.xml", std::filesystem::perms::owner_read);
  // Readable again: it holds what it held, and saves of it work from now on.
  EXPECT_EQ(SettingsDataController::savedLanguage(), "de");
  // The current language is still the "fr" chosen while the file was closed, and now it can be
  // stored.
  SettingsDataController::saveLanguage();
  EXPECT_EQ(SettingsDataController::savedLanguage(), "fr");
}

// The texts by key in the current language: the shipped localization files, files of the
// test's own broken in one way each, the listeners of a language change, and a store that does not
// hold the texts yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game/GameTestSupport.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/support/TraceCapture.h"

using namespace game;

namespace {

struct Texts : ::testing::Test {
  support::TempFolder storage;
  std::shared_ptr<engine::AssetStore> store;
  void SetUp() override {
    support::resetAllServices(storage.path());
    store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
    store->enqueue("assets/data/localization");
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
    TextProcessor::init();
  }
  void TearDown() override { support::resetAllServices(); }
};

struct Label {
  int changes = 0;
  void onLanguageChanged() { ++changes; }
};

}  // namespace

TEST_F(Texts, TextsByKeyInTheCurrentLanguage) {
  EXPECT_EQ(TextProcessor::text("play"), "PLAY");
  EXPECT_EQ(TextProcessor::text("no_such_key"), "");
  TextProcessor::setCurrentLang("de");
  EXPECT_NE(TextProcessor::text("play"), "PLAY");
  EXPECT_FALSE(TextProcessor::text("play").empty());
  EXPECT_EQ(TextProcessor::text("special_thanks"), "SPECIAL THANKS");  // English in every file
  TextProcessor::setCurrentLang("xx");  // no such file: the English texts stand in
  EXPECT_EQ(TextProcessor::text("play"), "PLAY");
  EXPECT_EQ(TextProcessor::text("no_such_key"), "");
}

namespace {

// Localization files of the test's own: English whole, the others broken in one way each.
struct BrokenTexts : ::testing::Test {
  support::TempFolder storage;
  support::TempFolder installed;
  std::shared_ptr<engine::AssetStore> store;
  void put(const std::string& lang, const std::string& content) {
    std::ofstream(installed / ("localization/" + lang + ".json"), std::ios::binary) << content;
  }
  void SetUp() override {
    support::resetAllServices(storage.path());
    std::filesystem::create_directories(installed / "localization");
    put("en", R"({"play":"PLAY","skip":"SKIP","oops":"OOPS!"})");
    put("fr", "");                                          // empty
    put("es", "{\"play\":");                              // cut short
    put("it", R"({"play":"GIOCA","skip":""})");            // "skip" empty, "oops" absent
    put("ru", R"(["play"])");                               // no object
    store = std::make_shared<engine::AssetStore>(1.0f, installed.path());
    store->enqueue("localization");
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
    TextProcessor::init();
  }
  void TearDown() override { support::resetAllServices(); }
};

}  // namespace

TEST_F(BrokenTexts, KeysALanguageLacksShowTheEnglishTextWithOneTraceEach) {
  struct Case {
    const char* lang;
    const char* play;
    const char* skip;
    int traces;  // lines naming the language, after each key was asked twice
  } cases[] = {
      {"de", "PLAY", "SKIP", 1},  // no file
      {"fr", "PLAY", "SKIP", 1},
      {"es", "PLAY", "SKIP", 1},
      {"ru", "PLAY", "SKIP", 1},
      {"it", "GIOCA", "SKIP", 2},  // one line for each key it lacks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    pellowin::testing::TraceCapture traces;
    TextProcessor::setCurrentLang(c.lang);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(TextProcessor::text("play"), c.play);
      EXPECT_EQ(TextProcessor::text("skip"), c.skip);
      EXPECT_EQ(TextProcessor::text("oops"), "OOPS!");
      EXPECT_EQ(TextProcessor::text("no_such_key"), "");
    }
    EXPECT_EQ(traces.count("\"" + std::string(c.lang) + "\""), c.traces);
  }
}

TEST_F(Texts, LanguageChangedListenersRunOncePerRegistrationAndOnlyOnAChange) {
  Label label;
  TextProcessor::addEventListener(GameConst::LANGUAGE_CHANGED, &label, &Label::onLanguageChanged);
  TextProcessor::addEventListener(GameConst::LANGUAGE_CHANGED, &label, &Label::onLanguageChanged);
  TextProcessor::addEventListener("somethingElse", &label, &Label::onLanguageChanged);  // ignored
  TextProcessor::setCurrentLang("en");  // the same language: nobody hears anything
  EXPECT_EQ(label.changes, 0);
  TextProcessor::setCurrentLang("fr");
  EXPECT_EQ(label.changes, 2);
  TextProcessor::removeEventListener(&label, &Label::onLanguageChanged);
  TextProcessor::setCurrentLang("es");
  EXPECT_EQ(label.changes, 3);
}

TEST(TextsWithoutStore, EmptyUntilTheStoreHoldsTheTexts) {
  game::support::TempFolder storage;
  game::support::resetAllServices(storage.path());
  TextProcessor::init();
  EXPECT_EQ(TextProcessor::text("play"), "");
}

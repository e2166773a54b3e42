/*
 * Checks text lookup by key, the language-changed listeners and some fixed answers of GameConfig.
 * The fixture loads the installed localization files into a store, hands it to GameGlobs and then
 * starts TextProcessor, so lookups run on the real texts. TextProcessor and GameGlobs are static
 * state shared by the tests, which is why each test resets the services or GameGlobs around its
 * work.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"

using namespace game;

namespace {

struct Texts : ::testing::Test {
  support::TempFolder storage;
  std::shared_ptr<engine::AssetStore> store;
  // The reset on an empty storage folder leaves no saved language, so the tests start in English.
  void SetUp() override {
    support::resetServices(storage.path());
    store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
    store->enqueue("assets/data/localization");
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
    TextProcessor::init();
  }
  void TearDown() override { GameGlobs::reset(); }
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
  TextProcessor::setCurrentLang("xx");  // no such file: empty texts, no crash
  EXPECT_EQ(TextProcessor::text("play"), "");
}

TEST_F(Texts, LanguageChangedListenersRunOncePerRegistrationAndOnlyOnAChange) {
  Label label;
  // The same object and method registered twice count as two registrations: the change to "fr"
  // below calls the method twice.
  TextProcessor::addEventListener(GameConst::LANGUAGE_CHANGED, &label, &Label::onLanguageChanged);
  TextProcessor::addEventListener(GameConst::LANGUAGE_CHANGED, &label, &Label::onLanguageChanged);
  TextProcessor::addEventListener("somethingElse", &label, &Label::onLanguageChanged);  // ignored
  TextProcessor::setCurrentLang("en");  // the same language: nobody hears anything
  EXPECT_EQ(label.changes, 0);
  TextProcessor::setCurrentLang("fr");
  EXPECT_EQ(label.changes, 2);
  // Takes away one of the two equal registrations, not both, so the change to "es" adds one call:
  // 2 + 1 = 3.
  TextProcessor::removeEventListener(&label, &Label::onLanguageChanged);
  TextProcessor::setCurrentLang("es");
  EXPECT_EQ(label.changes, 3);
}

TEST(TextsWithoutStore, EmptyUntilTheStoreHoldsTheTexts) {
  game::support::TempFolder storage;
  game::support::resetServices(storage.path());
  TextProcessor::init();
  EXPECT_EQ(TextProcessor::text("play"), "");
}

TEST(GameConfigTest, FontNamesPathsAndLanguages) {
  EXPECT_EQ(GameConfig::fontNameFor("zh-CN"), "plw_zh_CN_TW");
  EXPECT_EQ(GameConfig::fontNameFor("zh-TW"), "plw_zh_CN_TW");
  EXPECT_EQ(GameConfig::fontNameFor("ar"), "plw_ar");
  EXPECT_EQ(GameConfig::fontNameFor("pt"), "plw_default");
  GameGlobs::setAppMode(GameConst::MOBILE_APP_ANDROID);
  EXPECT_EQ(GameConfig::getAssetsPathToDirectory("cat/"), "androidAssets/cat/assets/");
  EXPECT_EQ(GameConfig::getBundlePathToDirectory("cat/"), "androidAssets/cat/bundle/");
  // A mode without its own folders gets the directory back unchanged.
  GameGlobs::setAppMode("other");
  EXPECT_EQ(GameConfig::getAssetsPathToDirectory("cat/"), "cat/");
  // The mode is global and would otherwise carry over into later tests.
  GameGlobs::reset();
  EXPECT_EQ(GameConfig::supportedLanguages().size(), 20u);
  EXPECT_FALSE(GameConfig::isSupportedLanguage("hi"));
  // An unknown code falls back to the English archive address.
  EXPECT_EQ(GameConfig::getLocalizationSoundsPath("xx"), GameConfig::getLocalizationSoundsPath("en"));
  auto a = GameConfig::defaultLocationsData();
  a[0]["isWined"] = true;
  EXPECT_FALSE(GameConfig::defaultLocationsData()[0]["isWined"].get<bool>());  // a new list each time
}

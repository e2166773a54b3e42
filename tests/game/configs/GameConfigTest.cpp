// The static configuration: font names by language, asset paths by app mode, the supported
// languages and a fresh default progress list on every read.
#include <gtest/gtest.h>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "tests/game/GameTestSupport.h"

using namespace game;

TEST(GameConfig, FontNamesPathsAndLanguages) {
  support::resetAllServices();
  EXPECT_EQ(GameConfig::fontNameFor("zh-CN"), "plw_zh_CN_TW");
  EXPECT_EQ(GameConfig::fontNameFor("zh-TW"), "plw_zh_CN_TW");
  EXPECT_EQ(GameConfig::fontNameFor("ar"), "plw_ar");
  EXPECT_EQ(GameConfig::fontNameFor("pt"), "plw_default");
  GameGlobs::setAppMode(GameConst::MOBILE_APP_ANDROID);
  EXPECT_EQ(GameConfig::getAssetsPathToDirectory("cat/"), "androidAssets/cat/assets/");
  EXPECT_EQ(GameConfig::getBundlePathToDirectory("cat/"), "androidAssets/cat/bundle/");
  GameGlobs::setAppMode("other");
  EXPECT_EQ(GameConfig::getAssetsPathToDirectory("cat/"), "cat/");
  support::resetAllServices();  // the app mode back to its default
  EXPECT_EQ(GameConfig::supportedLanguages().size(), 20u);
  EXPECT_FALSE(GameConfig::isSupportedLanguage("hi"));
  EXPECT_EQ(GameConfig::getLocalizationSoundsPath("xx"), GameConfig::getLocalizationSoundsPath("en"));
  auto a = GameConfig::defaultLocationsData();
  a[0]["isWined"] = true;
  EXPECT_FALSE(GameConfig::defaultLocationsData()[0]["isWined"].get<bool>());  // a new list each time
}

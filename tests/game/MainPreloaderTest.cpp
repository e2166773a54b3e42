// The first loading screen: its loading word in every language, and its build without its
// pictures.
#include <gtest/gtest.h>

#include "game/GameGlobs.h"
#include "game/MainPreloader.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TextProcessor.h"
#include "game/tools/CustomFontsLoader.h"
#include "tests/game/GameTestSupport.h"

using namespace game;

TEST(MainPreloader, CarriesALoadingTextForEachOfTheTwentyTwoLanguages) {
  const char* codes[] = {"ru", "en", "de", "es", "fi", "fr", "it", "zh-CN", "zh-TW", "ja", "ko",
                         "nl", "pt", "lv", "vi", "ar", "hy", "bg", "az",    "tr",    "hi", "bn"};
  // EXPECT lets the loop go on after a failure, so one run lists every language that lacks a word;
  // the streamed code names it.
  for (const char* code : codes) EXPECT_FALSE(MainPreloader::loadingText(code).empty()) << code;
  EXPECT_EQ(MainPreloader::loadingText("en"), "LOADING...");
  EXPECT_EQ(MainPreloader::loadingText("bg"), "ЗАРЕЖДАНЕ");  // no dots
  EXPECT_EQ(MainPreloader::loadingText("ar"), "...تحميل");   // dots before the word
  // An unknown code gives an empty text, not the English one, so the non-empty check in the loop
  // does tell a language with a word from one without.
  EXPECT_EQ(MainPreloader::loadingText("xx"), "");
}

TEST(MainPreloader, BuildsWithoutItsPicturesAndPlacesTheText) {
  support::TempFolder storage;
  support::resetAllServices(storage.path());
  GameGlobs::setContainerWidth(1920);
  GameGlobs::setContainerHeight(1080);
  CustomFontsLoader::init();
  TextProcessor::init();
  auto store = std::make_shared<engine::AssetStore>(1.0f, storage.path());  // holds nothing
  auto preloader = std::make_shared<MainPreloader>(store);  // missing pictures: traced, no stop
  // The children stand even when no picture was found, and the text is the last of them, at index
  // 2. ASSERT ends the test here on another count, before that index is used.
  ASSERT_EQ(preloader->numChildren(), 3);
  auto* text = dynamic_cast<engine::TextField*>(preloader->childAt(2));
  // The cast gives nullptr when the child is of another type, so this must hold before the lines
  // below use the pointer.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "LOADING...");
  EXPECT_EQ(text->color(), 0xFF3000u);
  EXPECT_EQ(text->format().font, "plw_default");
  EXPECT_NEAR(text->y(), 380, 1e-3);
  preloader->refreshLoaderBar(0.5);  // kept, nothing drawn from it
  EXPECT_EQ(preloader->progressValue(), 0.5);
  // Disposed while the services it was built on are still set up; the reset comes after.
  preloader->dispose();
  support::resetAllServices();
}

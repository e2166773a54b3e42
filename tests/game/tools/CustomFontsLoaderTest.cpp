// The game's fonts, registered from the bytes the executable carries.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontRegistry.h"
#include "game/tools/CustomFontsLoader.h"
#include "tests/game/GameTestSupport.h"

using namespace game;

TEST(CustomFontsLoader, RegistersTheSevenFontsUnderTheirNames) {
  game::support::resetAllServices();
  CustomFontsLoader::init();
  for (const char* name : {"plw_default", "plw_ar", "plw_hy", "plw_ja", "plw_ko", "plw_zh_CN_TW", "plw_vi"}) {
    auto font = engine::FontRegistry::font(name);
    // Stops the test on a missing font, since the next checks dereference the pointer.
    ASSERT_NE(font, nullptr) << name;
    EXPECT_FALSE(font->isEmpty()) << name;
    // The comparison yields the expected value: true for plw_ar alone, so the other six fonts must
    // report left to right.
    EXPECT_EQ(font->rightToLeft(), std::string(name) == "plw_ar") << name;
  }
  game::support::resetAllServices();
}

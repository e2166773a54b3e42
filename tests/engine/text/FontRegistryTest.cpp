/*
 * Checks the static table that finds bitmap fonts by name. The table outlives a single test, so
 * the fixture empties it before and after each one. Fonts come from the synthetic font helper, and
 * a trace capture counts what registrations and failed lookups report.
 */
#include <gtest/gtest.h>

#include "SyntheticFont.h"
#include "TraceCapture.h"
#include "engine/text/FontRegistry.h"

using namespace engine;

class FontRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { FontRegistry::reset(); }
  void TearDown() override { FontRegistry::reset(); }
};

TEST_F(FontRegistryTest, FindsFontsByTheirDeclaredName) {
  const BitmapFontPtr def = testfont::make(false, "plw_default");
  const BitmapFontPtr ar = testfont::make(true, "plw_ar");
  FontRegistry::registerFont(def);
  FontRegistry::registerFont(ar);
  EXPECT_EQ(FontRegistry::font("plw_default"), def);
  EXPECT_EQ(FontRegistry::font("plw_ar"), ar);
  EXPECT_TRUE(FontRegistry::font("plw_ar")->rightToLeft());
  EXPECT_TRUE(FontRegistry::has("plw_ar"));

  TraceCapture traces;
  const BitmapFontPtr again = testfont::make(false, "plw_default");
  // The second font has the same name but is another object, so the pointer comparison shows that
  // the later registration wins.
  FontRegistry::registerFont(again);
  EXPECT_EQ(FontRegistry::font("plw_default"), again);
  EXPECT_EQ(traces.count("registered again"), 1);
}

TEST_F(FontRegistryTest, UnknownNameIsNullAndTracedOncePerName) {
  TraceCapture traces;
  EXPECT_EQ(FontRegistry::font("plw_ko"), nullptr);
  EXPECT_EQ(FontRegistry::font("plw_ko"), nullptr);
  EXPECT_EQ(FontRegistry::font("plw_ja"), nullptr);
  EXPECT_EQ(traces.count("\"plw_ko\""), 1);
  EXPECT_EQ(traces.count("\"plw_ja\""), 1);

  // A nameless (unreadable) font is refused; reset forgets fonts and traced names.
  FontRegistry::registerFont(BitmapFont::fromTextures("junk", {}));
  // Null is refused with the same trace as the nameless font, which makes two.
  FontRegistry::registerFont(nullptr);
  EXPECT_EQ(traces.count("without a name"), 2);
  FontRegistry::registerFont(testfont::make(false, "plw_ko"));
  FontRegistry::reset();
  EXPECT_FALSE(FontRegistry::has("plw_ko"));
  // The first lookups used up this name's one trace; reset makes it due again, so the count goes
  // from 1 to 2.
  EXPECT_EQ(FontRegistry::font("plw_ko"), nullptr);
  EXPECT_EQ(traces.count("\"plw_ko\""), 2);
}

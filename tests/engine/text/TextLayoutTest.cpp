#include <gtest/gtest.h>

#include "SyntheticFont.h"
#include "TraceCapture.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

TextLayout::Settings box(float w, float h, int size = 10, HAlign align = HAlign::Left, float leading = 0,
                         bool autoScale = false) {
  return {w, h, size, align, leading, autoScale};
}

std::u32string drawn(const TextLayoutResult& r) {
  std::u32string s;
  for (const PlacedGlyph& g : r.glyphs) s.push_back(g.codepoint);
  return s;
}

std::vector<float> xs(const TextLayoutResult& r) {
  std::vector<float> v;
  for (const PlacedGlyph& g : r.glyphs) v.push_back(g.rect.x);
  return v;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  BitmapFontPtr m_ltr = testfont::make(false);
  BitmapFontPtr m_rtl = testfont::make(true, "rtl");
};

}  // namespace

TEST_F(TextLayoutTest, AlignsEachLineInTheBoxAndCentresTheBlockVertically) {
  struct Case {
    HAlign align;
    float firstX;
  };
  // "AB" at size 10 is 16 wide in a 100 × 40 box; one line of 12 lies 14 below the top.
  for (const Case& c : {Case{HAlign::Left, 0}, Case{HAlign::Center, 42}, Case{HAlign::Right, 84}}) {
    const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "AB", box(100, 40, 10, c.align));
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[0].rect.x, c.firstX);
    EXPECT_FLOAT_EQ(r.glyphs[1].rect.x, c.firstX + 8);
    EXPECT_FLOAT_EQ(r.glyphs[0].rect.y, 14 + 1);
    EXPECT_EQ(r.glyphs[0].rect.width, 8);
    EXPECT_EQ(r.glyphs[0].rect.height, 10);
    EXPECT_FLOAT_EQ(r.textWidth, 16);
    EXPECT_FLOAT_EQ(r.textHeight, 12);
    EXPECT_TRUE(r.fits);
  }
  // Lines of different widths are aligned one by one.
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "AB\nC", box(100, 40, 10, HAlign::Right));
  EXPECT_EQ(xs(r), (std::vector<float>{84, 92, 92}));
}

TEST_F(TextLayoutTest, ScalesGlyphsBySizeOverTheFontSize) {
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "AB", box(100, 100, 25, HAlign::Left));
  ASSERT_EQ(r.glyphs.size(), 2u);
  EXPECT_EQ(r.fontSize, 25);
  EXPECT_FLOAT_EQ(r.glyphs[1].rect.x, 20);
  EXPECT_FLOAT_EQ(r.glyphs[0].rect.width, 20);
  EXPECT_FLOAT_EQ(r.glyphs[0].rect.height, 25);
  EXPECT_FLOAT_EQ(r.glyphs[0].rect.y, (100 - 30) / 2.0f + 2.5f);
}

TEST_F(TextLayoutTest, LineBreaksAndLeadingStackLines) {
  // Three lines of 12 with 5 between: 46 high, so the block starts at (100 - 46) / 2.
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "A\n\nB", box(100, 100, 10, HAlign::Left, 5));
  ASSERT_EQ(r.glyphs.size(), 2u);
  EXPECT_EQ(r.lineCount, 3);
  EXPECT_FLOAT_EQ(r.textHeight, 46);
  EXPECT_FLOAT_EQ(r.glyphs[0].rect.y, 27 + 1);
  EXPECT_FLOAT_EQ(r.glyphs[1].rect.y, 27 + 2 * 17 + 1);
  // Leading is in the field's pixels and does not grow with the size.
  const TextLayoutResult big = TextLayout::layout(m_ltr.get(), "A\nB", box(100, 100, 20, HAlign::Left, 5));
  EXPECT_FLOAT_EQ(big.glyphs[1].rect.y - big.glyphs[0].rect.y, 24 + 5);
  // A carriage return before the break takes no room.
  EXPECT_EQ(xs(TextLayout::layout(m_ltr.get(), "A\r\nB", box(100, 100))), (std::vector<float>{0, 0}));
}

TEST_F(TextLayoutTest, WrapsWordsAtTheBoxWidth) {
  // "AA BB" is 36 wide and fits in 40; "CC" goes to the next line, without the space.
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "AA BB CC", box(40, 100));
  EXPECT_EQ(r.lineCount, 2);
  EXPECT_EQ(drawn(r), U"AABBCC");
  EXPECT_EQ(xs(r), (std::vector<float>{0, 8, 20, 28, 0, 8}));
  EXPECT_FLOAT_EQ(r.glyphs[4].rect.y - r.glyphs[0].rect.y, 12);
  EXPECT_FLOAT_EQ(r.textWidth, 36);

  // Centred lines are centred without the spaces at the break.
  const TextLayoutResult centred = TextLayout::layout(m_ltr.get(), "AA   BB", box(20, 100, 10, HAlign::Center));
  EXPECT_EQ(xs(centred), (std::vector<float>{2, 10, 2, 10}));

  // A word wider than the box stays whole and overflows.
  const TextLayoutResult wide = TextLayout::layout(m_ltr.get(), "ABCDEFG", box(20, 100));
  EXPECT_EQ(wide.lineCount, 1);
  EXPECT_FALSE(wide.fits);
  EXPECT_FLOAT_EQ(wide.textWidth, 56);
}

TEST_F(TextLayoutTest, IdeographsWrapWithoutSpaces) {
  // "加载加载..." in a box of three characters: the break comes before an ideograph, never
  // before the dots, which stay with the last one.
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "\xE5\x8A\xA0\xE8\xBD\xBD\xE5\x8A\xA0\xE8\xBD\xBD...",
                                                box(24, 100));
  EXPECT_EQ(r.lineCount, 2);
  EXPECT_EQ(xs(r), (std::vector<float>{0, 8, 16, 0, 8, 16, 24}));
}

TEST_F(TextLayoutTest, ShrinkToFitReachesTheLargestSizeThatFits) {
  // One word: 8 units per letter, so 10 letters fit 100 pixels up to size 12.
  const TextLayoutResult word = TextLayout::layout(m_ltr.get(), "ABCDEFGHIJ", box(100, 30, 20, HAlign::Left, 0, true));
  EXPECT_EQ(word.fontSize, 12);
  EXPECT_TRUE(word.fits);
  EXPECT_FLOAT_EQ(word.glyphs[1].rect.x, 9.6f);

  // Wrapping is redone at each size: at 11 two words fit a line and two lines fit 30
  // pixels; at 12 each word needs a line of its own and four lines do not.
  const TextLayoutResult wrapped =
      TextLayout::layout(m_ltr.get(), "AA BB CC DD", box(40, 30, 20, HAlign::Left, 0, true));
  EXPECT_EQ(wrapped.fontSize, 11);
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_TRUE(wrapped.fits);
  EXPECT_LE(wrapped.textWidth, 40);

  // Text that fits keeps its size; without autoScale nothing shrinks.
  EXPECT_EQ(TextLayout::layout(m_ltr.get(), "AB", box(100, 30, 20, HAlign::Left, 0, true)).fontSize, 20);
  const TextLayoutResult fixed = TextLayout::layout(m_ltr.get(), "ABCDEFGHIJ", box(100, 30, 20));
  EXPECT_EQ(fixed.fontSize, 20);
  EXPECT_FALSE(fixed.fits);

  // Nothing fits a box that is too small: the size stops at 1.
  EXPECT_EQ(TextLayout::layout(m_ltr.get(), "ABC", box(1, 1, 20, HAlign::Left, 0, true)).fontSize, 1);
}

TEST_F(TextLayoutTest, KerningMovesTheSecondGlyphOfAPair) {
  EXPECT_EQ(xs(TextLayout::layout(m_ltr.get(), "AVA", box(100, 30))), (std::vector<float>{0, 6, 14}));
  EXPECT_EQ(xs(TextLayout::layout(m_ltr.get(), "AV", box(100, 30, 20))), (std::vector<float>{0, 12}));
  // Centring uses the kerned width (14).
  EXPECT_EQ(xs(TextLayout::layout(m_ltr.get(), "AV", box(100, 30, 10, HAlign::Center))),
            (std::vector<float>{43, 49}));
}

TEST_F(TextLayoutTest, MissingCharactersAreSkippedAndTracedOnce) {
  TraceCapture traces;
  const TextLayoutResult r = TextLayout::layout(m_ltr.get(), "A\xE2\x82\xAC" "B\xE2\x82\xAC", box(100, 30));
  TextLayout::layout(m_ltr.get(), "\xE2\x82\xAC", box(100, 30));
  EXPECT_EQ(drawn(r), U"AB");
  EXPECT_EQ(xs(r), (std::vector<float>{0, 8}));
  EXPECT_EQ(traces.count("U+20AC"), 1);
  // Malformed UTF-8 is a missing character too; invisible marks are not traced.
  EXPECT_EQ(drawn(TextLayout::layout(m_ltr.get(), "A\xFF\xE2\x80\x8F" "B", box(100, 30))), U"AB");
  EXPECT_EQ(traces.count("U+FFFD"), 1);
  EXPECT_EQ(traces.count("U+200F"), 0);
}

TEST_F(TextLayoutTest, NothingIsPlacedWithoutAUsableFontOrSize) {
  const BitmapFontPtr empty = BitmapFont::fromTextures("<font/>", {});
  EXPECT_TRUE(TextLayout::layout(nullptr, "AB", box(100, 30)).glyphs.empty());
  EXPECT_TRUE(TextLayout::layout(empty.get(), "AB", box(100, 30)).glyphs.empty());
  EXPECT_TRUE(TextLayout::layout(m_ltr.get(), "AB", box(100, 30, 0)).glyphs.empty());
  EXPECT_TRUE(TextLayout::layout(m_ltr.get(), "", box(100, 30)).glyphs.empty());
}

// "بيت" (ba, ya, ta) joins into initial, medial and final forms; the first logical letter
// is drawn rightmost.
TEST_F(TextLayoutTest, RightToLeftFontShapesArabicAndDrawsItInVisualOrder) {
  const std::string word = "\xD8\xA8\xD9\x8A\xD8\xAA";
  const TextLayoutResult r = TextLayout::layout(m_rtl.get(), word, box(100, 30));
  EXPECT_EQ(drawn(r), (std::u32string{0xFE96, 0xFEF4, 0xFE91}));
  EXPECT_EQ(xs(r), (std::vector<float>{0, 8, 16}));

  // The same letters in a left-to-right font stay in logical order, unshaped.
  EXPECT_EQ(drawn(TextLayout::layout(m_ltr.get(), word, box(100, 30))), (std::u32string{0x0628, 0x064A, 0x062A}));

  // A font without presentation forms shows the plain letters, still right to left.
  const BitmapFontPtr plain = testfont::make(true, "plain", false);
  EXPECT_EQ(drawn(TextLayout::layout(plain.get(), word, box(100, 30))), (std::u32string{0x062A, 0x064A, 0x0628}));
}

TEST_F(TextLayoutTest, RightToLeftLinesKeepDigitsAndLatinLeftToRight) {
  struct Case {
    const char* text;
    std::u32string visual;
  };
  // "رقم 123": ra does not join forward, so qaf starts a new join: ra isolated, qaf initial, meem final.
  const Case cases[] = {
      {"\xD8\xB1\xD9\x82\xD9\x85 123", {U'1', U'2', U'3', 0xFEE2, 0xFED7, 0xFEAD}},
      {"12 \xD8\xA8\xD9\x8A\xD8\xAA", {0xFE96, 0xFEF4, 0xFE91, U'1', U'2'}},
      {"\xD8\xA8\xD9\x8A\xD8\xAA OK", {U'O', U'K', 0xFE96, 0xFEF4, 0xFE91}},
      {"(\xD8\xA8)", {U'(', 0xFE8F, U')'}},  // brackets mirror inside right-to-left text
  };
  for (const Case& c : cases) EXPECT_EQ(drawn(TextLayout::layout(m_rtl.get(), c.text, box(200, 30))), c.visual) << c.text;

  // Positions: digits, the space (4), then the Arabic word.
  EXPECT_EQ(xs(TextLayout::layout(m_rtl.get(), cases[0].text, box(200, 30))),
            (std::vector<float>{0, 8, 16, 28, 36, 44}));
}

TEST_F(TextLayoutTest, RightToLeftWrapsLogicalWordsThenReordersEachLine) {
  // "بيت رقم" in a box that holds one word: the first logical word is the first line.
  const TextLayoutResult r =
      TextLayout::layout(m_rtl.get(), "\xD8\xA8\xD9\x8A\xD8\xAA \xD8\xB1\xD9\x82\xD9\x85", box(30, 100, 10, HAlign::Right));
  EXPECT_EQ(r.lineCount, 2);
  EXPECT_EQ(drawn(r), (std::u32string{0xFE96, 0xFEF4, 0xFE91, 0xFEE2, 0xFED7, 0xFEAD}));
  EXPECT_EQ(xs(r), (std::vector<float>{6, 14, 22, 6, 14, 22}));
  EXPECT_LT(r.glyphs[0].rect.y, r.glyphs[3].rect.y);
}

TEST(TextLayoutAlign, FromName) {
  TraceCapture traces;
  EXPECT_EQ(TextLayout::alignFromName("left"), HAlign::Left);
  EXPECT_EQ(TextLayout::alignFromName("right"), HAlign::Right);
  EXPECT_EQ(TextLayout::alignFromName("center"), HAlign::Center);
  EXPECT_EQ(traces.lines().size(), 0u);
  EXPECT_EQ(TextLayout::alignFromName("middle"), HAlign::Center);
  EXPECT_EQ(traces.count("middle"), 1);
}

/*
 * Loads bitmap fonts from an XML description and its page pictures by the three routes BitmapFont
 * offers, ready textures, files and memory, and checks metrics, glyph lookup, kerning and the
 * handling of bad input. A font that cannot be loaded comes back as an empty object with a trace,
 * not as a null pointer, so the failure tests check the object and the captured traces together.
 * Tests that need files use a fixture that gives each its own folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SyntheticFont.h"
#include "TraceCapture.h"
#include "engine/assets/DataFile.h"
#include "engine/text/BitmapFont.h"
#include "tests/support/FileContent.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder of its own for files written by one test.
class FontFiles : public ::testing::Test {
 protected:
  // The process id and the test's name keep test programs running side by side out of each other's
  // folders. The folder is removed first because an earlier run that was cut short may have left
  // one under the same name.
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("pellowin_font_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "sub");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Returns the full path, so a call can stand directly in a table of cases as the file to load.
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(m_dir / name, std::ios::binary) << content;
    return (m_dir / name).string();
  }
  std::string writePng(const std::string& name, int w, int h) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    const std::string path = (m_dir / name).string();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a string. It also lets the surface be freed after a failed save.
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }

  fs::path m_dir;
};

}  // namespace

TEST(BitmapFont, ReadsMetricsGlyphsAndKerning) {
  const BitmapFontPtr font = testfont::make(true);
  ASSERT_FALSE(font->isEmpty());
  EXPECT_EQ(font->name(), "test_font");
  EXPECT_EQ(font->size(), 10);
  EXPECT_EQ(font->lineHeight(), 12);
  EXPECT_EQ(font->base(), 10);
  EXPECT_TRUE(font->rightToLeft());
  EXPECT_EQ(font->pageCount(), 1);

  const BitmapGlyph* b = font->glyph(U'B');  // slot 34: column 2, row 1
  ASSERT_NE(b, nullptr);
  // B is code 66, 34 places after the space at 32. With cells 8 wide and 10 high, column 2 starts
  // at x = 2 * 8 = 16 and row 1 at y = 10.
  EXPECT_EQ(b->x, 16);
  EXPECT_EQ(b->y, 10);
  EXPECT_EQ(b->width, 8);
  EXPECT_EQ(b->xAdvance, 8);
  EXPECT_EQ(b->yOffset, 1);
  // Compares addresses: the glyph refers to the very source its page uses, not to an equal one.
  EXPECT_EQ(b->source, font->page(0)->source().get());
  // Texture coordinates are pixel edges divided by the page's size of 256: the left edge is 16,
  // and the bottom edge is 10 + 10 = 20.
  EXPECT_FLOAT_EQ(b->u0, 16.0f / 256);
  EXPECT_FLOAT_EQ(b->v1, 20.0f / 256);
  EXPECT_NE(font->glyph(0xFE91), nullptr);
  EXPECT_EQ(font->glyph(0x20AC), nullptr);

  EXPECT_EQ(font->kerning(U'A', U'V'), -2);
  // Kerning depends on the order of the pair. A pair that is not listed gives 0, not an error.
  EXPECT_EQ(font->kerning(U'V', U'A'), 0);
}

TEST(BitmapFont, NegativeInfoSizeMeansItsMagnitude) {
  std::string xml = testfont::xml();
  // The 9 is the length of the text being replaced, quotes included. If the description stopped
  // containing it, find would return npos and replace would throw, so the test cannot pass
  // unedited.
  xml.replace(xml.find("size=\"10\""), 9, "size=\"-10\"");
  EXPECT_EQ(BitmapFont::fromTextures(xml, {Texture::solid(256, 256, 0xFFFFFFFF)})->size(), 10);
}

TEST(BitmapFont, MissingCharacterIsTracedOncePerFontAndCharacter) {
  TraceCapture traces;
  const BitmapFontPtr a = testfont::make(false, "a");
  const BitmapFontPtr b = testfont::make(false, "b");
  EXPECT_EQ(a->glyphOrTrace(0x20AC), nullptr);
  EXPECT_EQ(a->glyphOrTrace(0x20AC), nullptr);
  EXPECT_EQ(b->glyphOrTrace(0x20AC), nullptr);
  EXPECT_EQ(a->glyphOrTrace(0x2603), nullptr);
  EXPECT_NE(a->glyphOrTrace(U'A'), nullptr);
  // Two traces from three lookups: one for each font, while the repeated lookup in the first font
  // stays silent. Finding a glyph must not depend on that record, as the lookup of A shows.
  EXPECT_EQ(traces.count("U+20AC"), 2);
  EXPECT_EQ(traces.count("U+2603"), 1);
}

TEST_F(FontFiles, LoadsFromFileWithThePageBesideTheDescription) {
  writePng("sub/page.png", 256, 256);
  // The description names its page only as "page.png", and the picture lies in "sub" as well, so
  // the page is looked up from the description's folder and not from the working directory.
  const std::string path = write("sub/font.xml", testfont::xml("from_file", true, "page.png"));
  const BitmapFontPtr font = BitmapFont::fromFile(path);
  ASSERT_FALSE(font->isEmpty());
  EXPECT_EQ(font->name(), "from_file");
  EXPECT_FALSE(font->rightToLeft());
  EXPECT_EQ(font->page(0)->source()->pixelWidth(), 256);
}

TEST_F(FontFiles, LoadsFromMemory) {
  // The bytes need a named variable: the span passed below does not own them, and a temporary
  // vector would be gone before the font is loaded.
  const std::vector<std::uint8_t> png = pellowin::testing::readFileBytes(writePng("page.png", 256, 256));
  const std::string xml = testfont::xml("plw_ar");
  const BitmapFontPtr font = BitmapFont::fromMemory(xml, {std::span<const std::uint8_t>(png)}, true);
  ASSERT_FALSE(font->isEmpty());
  EXPECT_EQ(font->name(), "plw_ar");
  EXPECT_TRUE(font->rightToLeft());
  EXPECT_NE(font->glyph(U'z'), nullptr);
}

// Every bad input is traced and gives an empty font; the name survives when only the
// pages failed, so a text field that asks for it draws nothing instead of complaining.
TEST_F(FontFiles, BadInputGivesATracedEmptyFont) {
  writePng("small.png", 16, 16);
  writePng("page.png", 256, 256);
  writePng("wide.png", 8193, 256);
  const std::string good = testfont::xml("bad", true, "page.png");
  // Breaks one detail of an otherwise good description. Only the first occurrence changes, and a
  // text that does not occur makes replace throw instead of yielding an unbroken case.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // An empty path selects the in-memory route, where xml is used with a sound 256 x 256 page, so
  // the description is the only thing that can fail.
  struct Case {
    const char* what;
    std::string path;  // read from a file when set
    std::string xml;
    std::string expectedName;
  };
  // The spaces after the big description are legal XML, so its size is the only fault. In the
  // small page of 16 x 16, B would start at x = 16, just past the edge. The wide page is one pixel
  // over the limit.
  const std::vector<Case> cases = {
      {"missing file", (m_dir / "none.xml").string(), "", ""},
      {"corrupt xml", write("corrupt.xml", good.substr(0, good.size() / 2)), "", ""},
      {"not a font", write("other.xml", "<atlas/>"), "", ""},
      {"missing page", write("nopage.xml", edited("page.png", "absent.png")), "", "bad"},
      {"page outside the folder", write("escape.xml", edited("page.png", "../page.png")), "", "bad"},
      {"glyph outside its page", write("small.xml", edited("page.png", "small.png")), "", "bad"},
      // The asset store's limits: a description over the data file limit, a page over 8192 px.
      {"description over the limit", write("big.xml", good + std::string(DataFile::MAX_BYTES, ' ')), "", ""},
      {"page over the picture limit", write("wide.xml", edited("page.png", "wide.png")), "", "bad"},
      {"undeclared page", "", edited("page=\"0\" chnl", "page=\"1\" chnl"), ""},
      {"not a number", "", edited("xadvance=\"8\"", "xadvance=\"8px\""), ""},
      {"missing attribute", "", edited("lineHeight=\"12\"", ""), ""},
      {"pages count", "", edited("pages=\"1\"", "pages=\"2\""), ""},
      {"duplicate character", "", edited("<char id=\"33\"", "<char id=\"32\""), ""},
      {"no info", "", edited("<info face", "<infx face"), ""},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a trace from an earlier case cannot satisfy the count for
    // this one.
    TraceCapture traces;
    const BitmapFontPtr font = c.path.empty()
                                   ? BitmapFont::fromTextures(c.xml, {Texture::solid(256, 256, 0xFFFFFFFF)}, false, "x")
                                   : BitmapFont::fromFile(c.path);
    // Fatal, because the checks that follow use the pointer.
    ASSERT_NE(font, nullptr) << c.what;
    EXPECT_TRUE(font->isEmpty()) << c.what;
    EXPECT_EQ(font->glyph(U'A'), nullptr) << c.what;
    // A faulty description leaves the name empty even on the route that is handed "x", so that
    // argument does not show up as the font's name.
    EXPECT_EQ(font->name(), c.expectedName) << c.what;
    EXPECT_GE(traces.count("[ BitmapFont ]"), 1) << c.what;
  }
}

TEST_F(FontFiles, CorruptPngBytesGiveATracedEmptyFont) {
  TraceCapture traces;
  const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
  const BitmapFontPtr font = BitmapFont::fromMemory(testfont::xml(), {std::span<const std::uint8_t>(junk)});
  EXPECT_TRUE(font->isEmpty());
  EXPECT_EQ(traces.count("page 0"), 2);  // the decoder's trace and the font's
  // The description declares one page and none is handed over: this too must give an empty font
  // instead of reading past the end of the list.
  const BitmapFontPtr none = BitmapFont::fromMemory(testfont::xml(), {});
  EXPECT_TRUE(none->isEmpty());
}

// The fonts the build generates are read as they are written (skipped before they exist).
TEST(BitmapFont, ReadsTheGeneratedDemoFonts) {
  const std::string dir = std::string(PELLOWIN_APP_DIR) + "/demo/fonts/";
  if (!fs::exists(dir + "demo_arabic.fnt")) GTEST_SKIP() << "no generated fonts in " << dir;
  // Opened before the fonts are loaded, so the final check covers loading as well as the lookups:
  // sound fonts must not trace anything.
  TraceCapture traces;
  const BitmapFontPtr latin = BitmapFont::fromFile(dir + "demo_latin.fnt");
  const BitmapFontPtr arabic = BitmapFont::fromFile(dir + "demo_arabic.fnt", true);
  EXPECT_EQ(latin->name(), "demo_latin");
  EXPECT_EQ(arabic->name(), "demo_arabic");
  EXPECT_NE(latin->glyph(U'A'), nullptr);
  // These are codes of Arabic presentation forms, the shaped variants of letters, so the font has
  // to hold the joined shapes under their own codes.
  for (unsigned form : {0xFE91u, 0xFEF4u, 0xFE96u}) EXPECT_NE(arabic->glyph(form), nullptr) << form;
  EXPECT_TRUE(traces.lines().empty());
}

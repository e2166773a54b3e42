// The seven embedded game fonts: each loads as the engine's bitmap font under its own name
// from the bytes carried in the executable, is drawn large enough for the largest text, and
// holds every character that its languages show: ASCII, every localization text, the first
// loading screen's word, and for the Arabic font the presentation forms its texts take once
// shaped.
#include <fribidi.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ContentFiles.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"
#include "game/view/EmbedAssets.h"

using game::EmbedAssets;
using game::EmbeddedFont;

namespace {

// The font each selectable language is drawn with.
const std::map<std::string, std::string>& fontOfLanguage() {
  // A code added here also needs a localization file and an entry in loadingWords(), because
  // textsOf() is called for each key of this table.
  static const std::map<std::string, std::string> table{
      {"ar", "plw_ar"},          {"zh-CN", "plw_zh_CN_TW"}, {"zh-TW", "plw_zh_CN_TW"}, {"hy", "plw_hy"},
      {"ko", "plw_ko"},          {"ja", "plw_ja"},          {"vi", "plw_vi"},          {"ru", "plw_default"},
      {"en", "plw_default"},     {"de", "plw_default"},     {"es", "plw_default"},     {"fi", "plw_default"},
      {"fr", "plw_default"},     {"it", "plw_default"},     {"nl", "plw_default"},     {"pt", "plw_default"},
      {"lv", "plw_default"},     {"bg", "plw_default"},     {"az", "plw_default"},     {"tr", "plw_default"}};
  return table;
}

// The first loading screen's words, which it carries itself.
const std::map<std::string, std::string>& loadingWords() {
  static const std::map<std::string, std::string> table{
      {"ru", "ЗАГРУЗКА..."},  {"en", "LOADING..."},    {"de", "LADEN..."},    {"es", "CARGANDO..."},
      {"fi", "LATAA..."},     {"fr", "CHARGEMENT..."}, {"it", "CARICANDO..."}, {"zh-CN", "加载..."},
      {"zh-TW", "加載..."},   {"ja", "読み込み中..."}, {"ko", "로딩..."},      {"nl", "LADEN..."},
      {"pt", "CARREGAR..."},  {"lv", "IELĀDĒ..."},     {"vi", "ĐANG TẢI..."},  {"ar", "...تحميل"},
      {"hy", "Ներբեռնում..."}, {"bg", "ЗАРЕЖДАНЕ"},     {"az", "YÜKLƏMƏ..."},   {"tr", "YÜKLEME..."}};
  return table;
}

// Every text a language shows: its localization file and its loading word.
std::vector<std::string> textsOf(const std::string& lang) {
  std::vector<std::string> texts;
  const auto file = content::ContentFiles::load(content::ContentFiles::dataDirectory() / "localization" / (lang + ".json"));
  // A value that is not a string makes `get` throw, so the test fails instead of passing over that
  // text.
  for (const auto& [key, value] : file.items()) texts.push_back(value.get<std::string>());
  // `at` throws for a language without a loading word, where `[]` could not be used on the const
  // map and a default would hide the gap.
  texts.push_back(loadingWords().at(lang));
  return texts;
}

// The text shaped as the Arabic font draws it: joined and turned into presentation forms.
std::u32string shapedArabic(const std::string& text) {
  // FriBidi works on whole code points, not UTF-8 bytes. The buffer decoded here is also the
  // result: shaping overwrites it in place.
  std::u32string str = engine::Utf8::decode(text);
  const auto len = static_cast<FriBidiStrIndex>(str.size());
  // FriBidi fills these arrays with one entry per character, so each has to be as long as the
  // text.
  std::vector<FriBidiCharType> types(str.size());
  std::vector<FriBidiBracketType> brackets(str.size());
  std::vector<FriBidiLevel> levels(str.size());
  std::vector<FriBidiArabicProp> joining(str.size());
  auto* chars = reinterpret_cast<FriBidiChar*>(str.data());
  // The base direction is fixed as right to left rather than detected, so a text that begins with
  // Latin letters or digits is still laid out as an Arabic paragraph.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  fribidi_get_bidi_types(chars, len, types.data());
  fribidi_get_bracket_types(chars, len, types.data(), brackets.data());
  // Zero means that FriBidi failed. The text then goes back unshaped and adds nothing to the count
  // of presentation forms that the Arabic test keeps.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) == 0) return str;
  // The order matters: joining types say how each letter can connect, fribidi_join_arabic settles
  // from its neighbours how it does connect, and fribidi_shape swaps in the matching form. The
  // text stays in logical order, which is enough for checking glyphs.
  fribidi_get_joining_types(chars, len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(), chars);
  return str;
}

// Tells whether a character needs a glyph. Control characters do not, so a line feed (0x0A) inside
// a text is not reported as missing. Neither does the zero width joiner, U+200D, nor U+FEFF, which
// FriBidi leaves in the freed place when it merges lam and alef into one ligature.
bool drawn(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0x200D && c != 0xFEFF; }

// Loads the embedded fonts once for the whole suite, since parsing them and decoding their pages
// for each test would be repeated work. The tests share them through `s_fonts` and only read them.
class EmbeddedFonts : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const EmbeddedFont& font : EmbedAssets::fonts()) {
      s_fonts[std::string(font.name)] = engine::BitmapFont::fromMemory(font.xml, font.pages, font.rightToLeft, std::string(font.name));
    }
  }
  static void TearDownTestSuite() { s_fonts.clear(); }

  // Returns the characters without a glyph as UTF-8, so that a failed comparison with "" prints
  // them. A character that is missing twice is listed twice, and an unknown font name throws.
  static std::string missingIn(const std::string& fontName, const std::u32string& text) {
    std::string missing;
    for (char32_t c : text) {
      if (drawn(c) && !s_fonts.at(fontName)->glyph(c)) engine::Utf8::append(missing, c);
    }
    return missing;
  }

  static inline std::map<std::string, engine::BitmapFontPtr> s_fonts;
};

}  // namespace

TEST_F(EmbeddedFonts, SevenFontsLoadUnderTheNamesTheirDescriptionsDeclare) {
  // The position counts as well as the name: the loop compares entry i of the embedded table with
  // name i of this list.
  const std::vector<std::string> order{"plw_default", "plw_ar", "plw_hy", "plw_ja", "plw_ko", "plw_zh_CN_TW", "plw_vi"};
  // Has to stop the test on a mismatch, because the loop indexes the table by this list's length.
  ASSERT_EQ(EmbedAssets::fonts().size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const EmbeddedFont& entry = EmbedAssets::fonts()[i];
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(entry.name, order[i]);
    // Compares addresses: the lookup must hand out the table's own entry, not a copy or another
    // font of the same name.
    EXPECT_EQ(EmbedAssets::font(order[i]), &entry);
    const auto& font = s_fonts.at(order[i]);
    ASSERT_FALSE(font->isEmpty());
    EXPECT_EQ(font->name(), order[i]);
    EXPECT_EQ(font->pageCount(), 1);
    ASSERT_NE(font->page(0), nullptr) << "page texture did not decode";
    EXPECT_GE(font->size(), 100) << "the largest texts (100 design px) would be drawn enlarged";
    EXPECT_EQ(font->rightToLeft(), order[i] == "plw_ar");
  }
  EXPECT_EQ(EmbedAssets::font("plw_missing"), nullptr);
}

TEST_F(EmbeddedFonts, NamedConstantsAreTheFontsBytes) {
  // This list and `textures` are matched by index, so both must name the fonts in the same order.
  const std::vector<std::pair<std::string_view, std::string_view>> xml{
      {"plw_default", EmbedAssets::PLWDefaultXml}, {"plw_ar", EmbedAssets::PLWArabicXml},
      {"plw_hy", EmbedAssets::PLWArmenianXml},     {"plw_ja", EmbedAssets::PLWJapanXml},
      {"plw_ko", EmbedAssets::PLWKoreanXml},       {"plw_zh_CN_TW", EmbedAssets::PLWChineseXml},
      {"plw_vi", EmbedAssets::PLWVietnameseXml}};
  const std::vector<std::span<const std::uint8_t>> textures{
      EmbedAssets::PLWDefaultTexture, EmbedAssets::PLWArabicTexture,  EmbedAssets::PLWArmenianTexture,
      EmbedAssets::PLWJapanTexture,   EmbedAssets::PLWKoreanTexture, EmbedAssets::PLWChineseTexture,
      EmbedAssets::PLWVietnameseTexture};
  for (std::size_t i = 0; i < xml.size(); ++i) {
    SCOPED_TRACE(xml[i].first);
    EXPECT_NE(xml[i].second.find("face=\"" + std::string(xml[i].first) + "\""), std::string_view::npos);
    // Stops before the byte at index 1 is read from a texture that is too short; a PNG signature
    // is 8 bytes long.
    ASSERT_GE(textures[i].size(), 8u);
    // The signature starts with the byte 0x89, which puts the letter 'P' at index 1.
    EXPECT_EQ(textures[i][1], 'P');  // a PNG signature
    // Equal pointers show that the font entry refers to the very bytes of the named constant, not
    // to a second copy of them.
    EXPECT_EQ(EmbedAssets::font(xml[i].first)->pages.front().data(), textures[i].data());
  }
}

TEST_F(EmbeddedFonts, EveryFontHoldsAscii) {
  std::u32string ascii;
  // Runs from the space, 0x20, to the tilde, 0x7E: the 95 printable characters.
  for (char32_t c = 0x20; c < 0x7F; ++c) ascii += c;
  for (const auto& [name, font] : s_fonts) EXPECT_EQ(missingIn(name, ascii), "") << name;
}

TEST_F(EmbeddedFonts, EveryLanguagesFontHoldsEveryCharacterItShows) {
  for (const auto& [lang, fontName] : fontOfLanguage()) {
    for (const std::string& text : textsOf(lang)) {
      // Arabic is checked here too, with its letters as the file stores them; their joined forms
      // have a test of their own.
      EXPECT_EQ(missingIn(fontName, engine::Utf8::decode(text)), "") << lang << " (" << fontName << "): \"" << text << "\"";
    }
  }
}

TEST_F(EmbeddedFonts, ArabicFontHoldsTheShapedFormsOfItsTexts) {
  std::size_t presentationForms = 0;
  for (const std::string& text : textsOf("ar")) {
    const std::u32string shaped = shapedArabic(text);
    // The ranges are the Unicode blocks Arabic Presentation Forms-A and Forms-B. The condition
    // adds 1 for a character inside either of them and 0 otherwise.
    for (char32_t c : shaped) presentationForms += (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
    EXPECT_EQ(missingIn("plw_ar", shaped), "") << "\"" << text << "\"";
  }
  // Without this check a failed shaping could go unnoticed, since the unshaped letters would
  // simply be looked up a second time.
  EXPECT_GT(presentationForms, 50u) << "the texts were not shaped";
}

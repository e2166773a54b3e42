/*
 * Lists the embedded fonts in one table and finds them by name; the table holds views of the font
 * bytes, not copies.
 */
#include "game/view/EmbedAssets.h"

#include <algorithm>

namespace game {

const std::vector<EmbeddedFont>& EmbedAssets::fonts() {
  // Built on first use: the constants live in another library and are only read here.
  static const std::vector<EmbeddedFont> all{
      {"plw_default", PLWDefaultXml, {PLWDefaultTexture}, false},
      {"plw_ar", PLWArabicXml, {PLWArabicTexture}, true},
      {"plw_hy", PLWArmenianXml, {PLWArmenianTexture}, false},
      {"plw_ja", PLWJapanXml, {PLWJapanTexture}, false},
      {"plw_ko", PLWKoreanXml, {PLWKoreanTexture}, false},
      {"plw_zh_CN_TW", PLWChineseXml, {PLWChineseTexture}, false},
      {"plw_vi", PLWVietnameseXml, {PLWVietnameseTexture}, false},
  };
  return all;
}

// Matches the exact name, case included. The pointer leads into the static table, so it stays
// valid until the program's static objects are destroyed, and callers must not free it.
const EmbeddedFont* EmbedAssets::font(std::string_view name) {
  const auto& all = fonts();
  const auto found = std::find_if(all.begin(), all.end(), [name](const EmbeddedFont& f) { return f.name == name; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace game

#pragma once
// The seven bitmap fonts the app carries inside itself, each a BMFont description (XML)
// and its one page texture (PNG bytes). The build generates the bytes from the localization
// files (content/fonts) into the library game_embedded_fonts, which every executable that
// uses this class links. Nothing here decodes: CustomFontsLoader turns them into fonts.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace game {

struct EmbeddedFont {
  std::string_view name;  // the font name its description declares ("plw_ar")
  std::string_view xml;   // the BMFont description
  std::vector<std::span<const std::uint8_t>> pages;  // PNG bytes in page id order; one page
  bool rightToLeft = false;  // laid out from right to left (the Arabic font)
};

class EmbedAssets {
 public:
  static const std::string_view PLWDefaultXml;
  static const std::span<const std::uint8_t> PLWDefaultTexture;
  static const std::string_view PLWArabicXml;
  static const std::span<const std::uint8_t> PLWArabicTexture;
  static const std::string_view PLWArmenianXml;
  static const std::span<const std::uint8_t> PLWArmenianTexture;
  static const std::string_view PLWJapanXml;
  static const std::span<const std::uint8_t> PLWJapanTexture;
  static const std::string_view PLWKoreanXml;
  static const std::span<const std::uint8_t> PLWKoreanTexture;
  static const std::string_view PLWChineseXml;
  static const std::span<const std::uint8_t> PLWChineseTexture;
  static const std::string_view PLWVietnameseXml;
  static const std::span<const std::uint8_t> PLWVietnameseTexture;

  // All seven in registration order: default, Arabic, Armenian, Japanese, Korean, Chinese,
  // Vietnamese.
  static const std::vector<EmbeddedFont>& fonts();
  // The font of that name, or nullptr.
  static const EmbeddedFont* font(std::string_view name);
};

}  // namespace game

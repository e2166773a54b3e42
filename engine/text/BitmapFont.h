#pragma once
// A bitmap font read from a BMFont description (the XML form) and its page picture(s).
// Glyph metrics are in the font's own pixels at its declared size (`info size`); text
// fields scale them to the size they are asked for. A font that could not be read is
// empty: it has no glyphs and draws nothing.
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct BitmapGlyph {
  char32_t id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
  // Filled when the pages are attached: the picture and the glyph's corners on it.
  TextureSource* source = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class BitmapFont {
 public:
  // Reads the description and the pages it names, relative to the description's folder.
  static std::shared_ptr<BitmapFont> fromFile(const std::string& xmlPath, bool rightToLeft = false);
  // A description and its pages' PNG bytes, in page id order (fonts carried inside the app).
  static std::shared_ptr<BitmapFont> fromMemory(std::string_view xml, const std::vector<std::span<const std::uint8_t>>& pagePngs,
                                                bool rightToLeft = false, const std::string& nameForTrace = "memory");
  // A description and already decoded pages, in page id order.
  // Pages embedded in the program: decoded only when the font first draws, so the fonts of
  // languages nobody shows cost no memory.
  static std::shared_ptr<BitmapFont> fromEmbedded(std::string_view xml,
                                                  const std::vector<std::span<const std::uint8_t>>& pagePngs,
                                                  bool rightToLeft = false, const std::string& nameForTrace = "embedded");
  static std::shared_ptr<BitmapFont> fromTextures(std::string_view xml, std::vector<TexturePtr> pages,
                                                  bool rightToLeft = false, const std::string& nameForTrace = "memory");

  // The name the description declares (`info face`); kept when only the pages failed.
  const std::string& name() const { return m_name; }
  int size() const { return m_size; }  // the size the glyphs were drawn at
  int lineHeight() const { return m_lineHeight; }
  int base() const { return m_base; }
  bool rightToLeft() const { return m_rightToLeft; }
  bool isEmpty() const { return m_glyphs.empty(); }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  const TexturePtr& page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }

  const BitmapGlyph* glyph(char32_t id) const;  // nullptr when absent
  // The same, but a missing character is traced (once per font and character).
  const BitmapGlyph* glyphOrTrace(char32_t id) const;
  int kerning(char32_t first, char32_t second) const;  // 0 when the pair has none

 private:
  struct Description;
  static bool parse(std::string_view xml, Description& out, std::string& error);
  static std::shared_ptr<BitmapFont> build(Description&& description, std::vector<TexturePtr> pages, bool rightToLeft,
                                           const std::string& nameForTrace);
  static std::shared_ptr<BitmapFont> failed(std::string name, bool rightToLeft);
  static std::uint64_t pairKey(char32_t a, char32_t b) { return (std::uint64_t(a) << 32) | b; }

  std::string m_name;
  int m_size = 0;
  int m_lineHeight = 0;
  int m_base = 0;
  bool m_rightToLeft = false;
  std::vector<TexturePtr> m_pages;
  std::unordered_map<char32_t, BitmapGlyph> m_glyphs;
  std::unordered_map<std::uint64_t, int> m_kernings;
  mutable std::set<char32_t> m_tracedMissing;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace engine

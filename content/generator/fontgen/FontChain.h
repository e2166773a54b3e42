#pragma once
// The fonts a bitmap font is drawn from, in fallback order, opened with FreeType at one pixel
// size. A character comes from the first font that maps it; the line metrics come from the
// first font alone, so fallback glyphs sit on the same baseline.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

#include "Glyph.h"
#include "Options.h"

namespace fontgen {

class FontChain {
 public:
  FontChain() = default;
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // Opens every font; on the first failure returns false with a message naming the file.
  bool open(const std::vector<FontSpec>& fonts, int pixelSize, std::string& error);

  // The first face that maps cp, or -1 when none does.
  int faceFor(char32_t cp) const;
  // Renders cp from its face into an 8-bit coverage box with BMFont metrics.
  bool render(char32_t cp, Glyph& out, std::string& error) const;
  // Horizontal kerning in whole pixels; 0 unless both come from one face with a kern table.
  int kerning(const Glyph& left, const Glyph& right) const;

  int lineHeight() const { return m_lineHeight; }
  int base() const { return m_base; }

 private:
  FT_Library m_library = nullptr;
  std::vector<FT_Face> m_faces;
  int m_lineHeight = 0;
  int m_base = 0;
};

}  // namespace fontgen

#pragma once
// The generator's output: the BMFont description in its XML form, and the PNG pages with
// white glyphs whose alpha is the coverage (straight, not premultiplied, alpha).
#include <string>
#include <vector>

#include "Glyph.h"

namespace fontgen {

struct FontLayout {
  std::string name;  // face name, and the stem of every file written
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  int pageSize = 0;    // width of every page
  int pageHeight = 0;  // height of every page: down to the last row of glyphs, not the full square
  int pages = 0;
  int padding = 0;
};

class BmfontWriter {
 public:
  // glyphs sorted by code point, kernings by (first, second).
  static std::string xml(const FontLayout& layout, const std::vector<Glyph>& glyphs,
                         const std::vector<Kerning>& kernings);
  static std::string pageFileName(const std::string& name, int page);
  static bool writePage(const std::string& path, const FontLayout& layout,
                        const std::vector<Glyph>& glyphs, int page, std::string& error);
};

}  // namespace fontgen

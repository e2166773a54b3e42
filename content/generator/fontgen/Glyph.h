#pragma once
// One rendered character as the font description and the pages need it.
#include <cstdint>
#include <vector>

namespace fontgen {

struct Glyph {
  char32_t codePoint = 0;
  int face = 0;              // index in the fallback chain
  unsigned glyphIndex = 0;   // in that face
  int width = 0;             // box size; 0 x 0 for blank characters such as the space
  int height = 0;
  int xoffset = 0;           // from the pen position to the box's left edge
  int yoffset = 0;           // from the line's top to the box's top edge
  int xadvance = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row by row
  int page = 0;              // set by the packer
  int x = 0;
  int y = 0;

  bool blank() const { return width == 0 || height == 0; }
};

struct Kerning {
  char32_t first = 0;
  char32_t second = 0;
  int amount = 0;
};

}  // namespace fontgen

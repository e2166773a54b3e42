#pragma once
// Where each glyph of a text goes in a box: lines from "\n" and from word wrap at the box
// width, each line aligned left, centred or right, the block of lines centred vertically,
// `leading` extra pixels between lines, and, when asked, the size reduced step by step
// until the text fits the box. For a right-to-left font each line is shaped (Arabic
// presentation forms) and put in visual order. Pure: no drawing, no state.
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/BitmapFont.h"

namespace engine {

enum class HAlign { Left, Center, Right };

struct PlacedGlyph {
  char32_t codepoint = 0;  // the character drawn (after shaping)
  Rect rect;               // in the box's space, top-left at (0, 0)
  TextureSource* source = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // line by line, each line left to right
  int fontSize = 0;                 // the size used: the one asked for, or smaller after shrink-to-fit
  int lineCount = 0;
  float textWidth = 0;   // the widest line
  float textHeight = 0;  // lines plus leading between them
  bool fits = true;      // the text lies within the box at fontSize
};

class TextLayout {
 public:
  struct Settings {
    float width = 0;   // the box; a width of 0 or less wraps nothing
    float height = 0;
    int fontSize = 12;      // glyphs scale by fontSize / the font's own size
    HAlign hAlign = HAlign::Center;
    float leading = 0;      // extra pixels between lines, not scaled with the size
    bool autoScale = false; // shrink until the text fits in both directions
  };

  // A null or empty font, or a size below 1, places nothing. text is UTF-8.
  static TextLayoutResult layout(const BitmapFont* font, std::string_view text, const Settings& settings);

  // "left", "center", "right"; anything else is traced and gives Center.
  static HAlign alignFromName(std::string_view name);
};

}  // namespace engine

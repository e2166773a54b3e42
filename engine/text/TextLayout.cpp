#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <limits>

#include "engine/core/Trace.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kFitTolerance = 1e-3f;

// Marks and fillers that take no room (bidi controls, zero-width spaces, the filler that
// Arabic ligatures leave behind): never drawn, never traced as missing.
bool isInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         c == 0xFEFF;
}

// One "\n"-separated paragraph, ready for wrapping at any size.
struct Paragraph {
  std::u32string drawn;                      // per logical index: the character drawn
  std::vector<const BitmapGlyph*> glyphs;    // per logical index; nullptr: takes no room
  std::vector<float> advanceBefore;          // prefix sums of advances, with kerning
  std::vector<int> kernBefore;               // kerning between index i - 1 and i
  // Right to left only: what reordering a line needs.
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  FriBidiParType baseDir = FRIBIDI_PAR_RTL;
  bool bidi = false;
};

struct Line {
  const Paragraph* paragraph;
  int start;
  int end;  // exclusive; the spaces at a break are on neither side
  float width;  // in font units, logical measure
};

// Shapes Arabic to presentation forms; fills types and levels for the later reordering.
void shape(Paragraph& p, const std::u32string& logical) {
  const auto len = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> str(logical.begin(), logical.end());
  p.types.resize(logical.size());
  p.levels.resize(logical.size());
  std::vector<FriBidiBracketType> brackets(logical.size());
  std::vector<FriBidiArabicProp> joining(logical.size());
  fribidi_get_bidi_types(str.data(), len, p.types.data());
  fribidi_get_bracket_types(str.data(), len, p.types.data(), brackets.data());
  p.baseDir = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(p.types.data(), brackets.data(), len, &p.baseDir, p.levels.data()) == 0) {
    trace("[ TextLayout ] : right-to-left analysis failed; the line keeps its logical order");
    return;
  }
  fribidi_get_joining_types(str.data(), len, joining.data());
  fribidi_join_arabic(p.types.data(), len, p.levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, p.levels.data(), len, joining.data(), str.data());
  p.drawn.assign(str.begin(), str.end());
  p.bidi = true;
}

Paragraph prepare(const BitmapFont& font, const std::u32string& logical) {
  Paragraph p;
  p.drawn = logical;
  if (font.rightToLeft() && !logical.empty()) shape(p, logical);
  const std::size_t n = logical.size();
  p.glyphs.resize(n, nullptr);
  p.advanceBefore.resize(n + 1, 0);
  p.kernBefore.resize(n + 1, 0);
  const BitmapGlyph* previous = nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = p.drawn[i];
    const BitmapGlyph* g = nullptr;
    if (!isInvisible(c)) {
      g = font.glyph(c);
      // A font without the presentation form still shows the plain letter.
      if (!g) {
        g = font.glyphOrTrace(logical[i]);
        if (g) p.drawn[i] = logical[i];
      }
    }
    p.glyphs[i] = g;
    int kern = 0;
    if (g && previous) kern = p.bidi ? font.kerning(g->id, previous->id) : font.kerning(previous->id, g->id);
    p.kernBefore[i] = kern;
    p.advanceBefore[i + 1] = p.advanceBefore[i] + (g ? static_cast<float>(g->xAdvance + kern) : 0.0f);
    if (g) previous = g;
  }
  return p;
}

float measure(const Paragraph& p, int start, int end) {
  if (end <= start) return 0;
  return p.advanceBefore[end] - p.advanceBefore[start] - static_cast<float>(p.kernBefore[start]);
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Chinese and Japanese put no spaces between words: a line may break before any ideograph
// or kana (punctuation stays with the character before it).
bool breaksBefore(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Greedy wrap at word boundaries (runs of spaces, and before ideographs). The first line keeps leading spaces;
// the spaces at a break belong to no line. A word wider than the box stays whole.
void wrap(const Paragraph& p, float maxWidth, std::vector<Line>& lines) {
  const int n = static_cast<int>(p.drawn.size());
  int lineStart = 0;
  int lineEnd = 0;  // end of the last word on the line
  int i = 0;
  while (i < n && isSpace(p.drawn[i])) ++i;  // leading spaces stay with the first word
  while (i < n) {
    int wordEnd = i;
    while (wordEnd < n && !isSpace(p.drawn[wordEnd]) && !(wordEnd > i && breaksBefore(p.drawn[wordEnd]))) ++wordEnd;
    if (lineEnd > lineStart && measure(p, lineStart, wordEnd) > maxWidth + kFitTolerance) {
      lines.push_back({&p, lineStart, lineEnd, measure(p, lineStart, lineEnd)});
      lineStart = i;
    }
    lineEnd = wordEnd;
    i = wordEnd;
    while (i < n && isSpace(p.drawn[i])) ++i;
  }
  lines.push_back({&p, lineStart, lineEnd, measure(p, lineStart, lineEnd)});
}

// The logical indices of a line in visual order, left to right.
std::vector<int> visualOrder(const Line& line) {
  const Paragraph& p = *line.paragraph;
  const int len = line.end - line.start;
  std::vector<int> order(static_cast<std::size_t>(len));
  for (int k = 0; k < len; ++k) order[k] = line.start + k;
  if (!p.bidi || len == 0) return order;
  // Reordering resets the levels of trailing white space, so it works on a copy.
  std::vector<FriBidiLevel> levels(p.levels.begin() + line.start, p.levels.begin() + line.end);
  std::vector<FriBidiStrIndex> map(order.begin(), order.end());
  if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, p.types.data() + line.start, len, 0,
                           p.baseDir, levels.data(), nullptr, map.data()) == 0) {
    trace("[ TextLayout ] : right-to-left reordering failed; the line keeps its logical order");
    return order;
  }
  return {map.begin(), map.end()};
}

}  // namespace

HAlign TextLayout::alignFromName(std::string_view name) {
  if (name == "left") return HAlign::Left;
  if (name == "right") return HAlign::Right;
  if (name != "center") trace("[ TextLayout ] : unknown alignment \"" + std::string(name) + "\"; centred");
  return HAlign::Center;
}

TextLayoutResult TextLayout::layout(const BitmapFont* font, std::string_view text, const Settings& s) {
  TextLayoutResult result;
  result.fontSize = s.fontSize;
  if (!font || font->isEmpty() || s.fontSize < 1 || text.empty()) return result;

  std::vector<Paragraph> paragraphs;
  {
    const std::u32string all = Utf8::decode(text);
    std::u32string current;
    for (char32_t c : all) {
      if (c == U'\n') {
        paragraphs.push_back(prepare(*font, current));
        current.clear();
      } else if (c != U'\r') {
        current.push_back(c);
      }
    }
    paragraphs.push_back(prepare(*font, current));
  }

  // Wrap at the asked size, and while shrinking, at each smaller one until the text fits.
  std::vector<Line> lines;
  int size = s.fontSize;
  float scale = 0;
  for (;; --size) {
    scale = static_cast<float>(size) / static_cast<float>(font->size());
    const float maxWidth = s.width > 0 ? s.width / scale : std::numeric_limits<float>::infinity();
    lines.clear();
    for (const Paragraph& p : paragraphs) wrap(p, maxWidth, lines);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const float n = static_cast<float>(lines.size());
    result.textWidth = widest * scale;
    result.textHeight = n * static_cast<float>(font->lineHeight()) * scale + (n - 1) * s.leading;
    result.fits = result.textWidth <= s.width + kFitTolerance && result.textHeight <= s.height + kFitTolerance;
    if (result.fits || !s.autoScale || size == 1) break;
  }
  result.fontSize = size;
  result.lineCount = static_cast<int>(lines.size());

  const float lineStep = static_cast<float>(font->lineHeight()) * scale + s.leading;
  float top = (s.height - result.textHeight) / 2;
  for (const Line& line : lines) {
    const Paragraph& p = *line.paragraph;
    const std::size_t first = result.glyphs.size();
    float pen = 0;  // font units
    const BitmapGlyph* previous = nullptr;
    for (int index : visualOrder(line)) {
      const BitmapGlyph* g = p.glyphs[static_cast<std::size_t>(index)];
      if (!g) continue;
      if (previous) pen += static_cast<float>(font->kerning(previous->id, g->id));
      if (g->width > 0 && g->height > 0)
        result.glyphs.push_back({g->id,
                                 {(pen + static_cast<float>(g->xOffset)) * scale,
                                  top + static_cast<float>(g->yOffset) * scale, static_cast<float>(g->width) * scale,
                                  static_cast<float>(g->height) * scale},
                                 g->source, g->u0, g->v0, g->u1, g->v1});
      pen += static_cast<float>(g->xAdvance);
      previous = g;
    }
    const float width = pen * scale;
    const float x = s.hAlign == HAlign::Left ? 0 : s.hAlign == HAlign::Right ? s.width - width : (s.width - width) / 2;
    for (std::size_t k = first; k < result.glyphs.size(); ++k) result.glyphs[k].rect.x += x;
    top += lineStep;
  }
  return result;
}

}  // namespace engine

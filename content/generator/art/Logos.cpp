/*
 * Picks the game's name for a language and paints it over a pale cloud with two stars. Arabic is
 * laid out as a single run because its letters join; other names are split into characters,
 * measured, shrunk if too wide and then painted one by one with their own colour, bounce and tilt.
 * Both ways end in the same layered outline.
 */
#include "Logos.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

#include "Characters.h"
#include "Paint.h"
#include "Text.h"

namespace art {
namespace {

// Splits UTF-8 text into code points by the lead byte: below 0x80 one byte, below 0xE0 two, below
// 0xF0 three, else four. "Пе" is four bytes and gives two strings. The input has to be valid UTF-8
// that starts on a lead byte.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

const Color LETTER_COLORS[] = {rgb(0xFF5A5A), rgb(0xFF9A3C), rgb(0xFFD23F), rgb(0x6CC24A),
                               rgb(0x3FA9F5), rgb(0xA07BFF), rgb(0xFF6FB5)};

// The letters' outline in three layers: a dark rim, a thick white border, the colour.
void paintLetters(cairo_t* cr, Color c) {
  // Strokes are centred on the path, so widths 30 and 20 reach 15 and 10 outwards: 5 of rim and 10
  // of white stay visible. The fill comes last and covers the inner halves.
  setColor(cr, INK);
  cairo_set_line_width(cr, 30);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, WHITE);
  cairo_set_line_width(cr, 20);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

}  // namespace

std::string gameName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"ru", "Пелловин"}, {"bg", "Пелловин"}, {"hy", "Պելլովին"}, {"ar", "بيلووين"},
      {"ja", "ペロウィン"}, {"ko", "펠로윈"},    {"zh-CN", "佩洛温"},  {"zh-TW", "佩洛溫"}};
  const auto found = names.find(code);
  return found == names.end() ? "Pellowin" : found->second;
}

void logo(cairo_t* cr, int w, int h, const std::string& code) {
  const std::string name = gameName(code);
  const double size = h * 0.72, maxWidth = w - 120, cy = h * 0.52;
  // a soft cloud behind the letters
  roundRectPath(cr, 24, h * 0.14, w - 48, h * 0.78, h * 0.39);
  fill(cr, rgb(0xFFFFFF, 0.55));

  if (code == "ar") {  // joined letters: one run, one colour per half
    cairo_new_path(cr);
    Text::centredPath(cr, name, code, size, w / 2.0, cy, maxWidth);
    paintLetters(cr, LETTER_COLORS[0]);
  } else {
    const std::vector<std::string> letters = characters(name);
    std::vector<double> advances;
    double total = 0;
    double fitted = size;
    // The first pass measures at full size. If the name is too wide, the size shrinks in
    // proportion and the second pass measures again: a total of 1000 against a limit of 800 scales
    // the size by 0.8.
    for (int pass = 0; pass < 2; ++pass) {
      advances.clear();
      total = 0;
      for (const std::string& letter : letters) {
        const double a = Text::width(cr, letter, code, fitted) + fitted * 0.13;
        advances.push_back(a);
        total += a;
      }
      if (total <= maxWidth) break;
      fitted *= maxWidth / total;
    }
    double x = (w - total) / 2;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Each letter is drawn about its own centre, so the tilt turns it in place and does not
      // disturb the spacing.
      const double cx = x + advances[i] / 2;
      const double bounce = std::sin(i * 1.4) * h * 0.04;
      cairo_save(cr);
      cairo_translate(cr, cx, cy + bounce);
      cairo_rotate(cr, std::sin(i * 2.1) * 0.09);
      cairo_new_path(cr);
      Text::centredPath(cr, letters[i], code, fitted, 0, 0, advances[i] * 1.5);
      paintLetters(cr, LETTER_COLORS[i % 7]);
      cairo_restore(cr);
      x += advances[i];
    }
  }
  // two little stars, and a paw print after the name
  starPath(cr, 44, h * 0.24, 26, 11, 5, 0.2);
  fillOutline(cr, rgb(0xFFD23F), 4);
  starPath(cr, w - 46, h * 0.78, 22, 9, 5, -0.3);
  fillOutline(cr, rgb(0xFFD23F), 4);
}

}  // namespace art

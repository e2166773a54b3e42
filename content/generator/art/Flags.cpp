/*
 * Draws small rounded language flags and the buttons that carry them. flagButton lays out a card,
 * calls drawFlag for the picture and nativeName for the caption, and marks the active choice.
 * drawFlag clips to a rounded rectangle and composes the flag from bands, stars and circles, sized
 * as fractions of the given width and height so that it scales. The code string links everything:
 * languageCodes lists the codes, and both the name table and the branches of drawFlag match them
 * exactly.
 */
#include "Flags.h"

#include <cmath>
#include <initializer_list>
#include <map>

#include "Paint.h"
#include "Text.h"

namespace art {
namespace {

void band(cairo_t* cr, double x, double y, double w, double h, Color c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  fill(cr, c);
}

void horizontal(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<Color> colors) {
  const double step = h / colors.size();
  int i = 0;
  // Each band runs half a unit past its share so that no hairline shows between neighbours; the
  // next band covers the excess, and the clip in drawFlag trims the last. With h = 120 and three
  // colours, bands start at 0, 40 and 80 and are 40.5 high.
  for (Color c : colors) band(cr, x, y + step * i++, w, step + 0.5, c);
}

void vertical(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<Color> colors) {
  const double step = w / colors.size();
  int i = 0;
  for (Color c : colors) band(cr, x + step * i++, y, step + 0.5, h, c);
}

void crescentAndStar(cairo_t* cr, double cx, double cy, double r, double starR, int starPoints) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  // The inner circle runs the opposite way, so under cairo's default winding rule the two cancel
  // where they overlap and a crescent is left. For r = 40 the inner circle is 10 to the right with
  // radius 32, which makes the crescent 18 thick at its left.
  cairo_arc_negative(cr, cx + r * 0.25, cy, r * 0.8, 2 * M_PI, 0);
  fill(cr, WHITE);
  starPath(cr, cx + r * 1.05, cy, starR, starR * (starPoints == 8 ? 0.6 : 0.42), starPoints, M_PI / 2);
  fill(cr, WHITE);
}

void unionFlag(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h, rgb(0x012169));
  // Keeps the thick diagonals, whose ends reach past the corners, inside this rectangle.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  line(cr, x, y, x + w, y + h, WHITE, h * 0.2);
  line(cr, x + w, y, x, y + h, WHITE, h * 0.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  line(cr, x, y, x + w, y + h, rgb(0xC8102E), h * 0.07);
  line(cr, x + w, y, x, y + h, rgb(0xC8102E), h * 0.07);
  // The upright cross covers the diagonals, white first and red on top. For h = 100 the white is
  // 34 wide and the red 20, leaving 7 of white on each side.
  band(cr, x + w / 2 - h * 0.17, y, h * 0.34, h, WHITE);
  band(cr, x, y + h / 2 - h * 0.17, w, h * 0.34, WHITE);
  band(cr, x + w / 2 - h * 0.1, y, h * 0.2, h, rgb(0xC8102E));
  band(cr, x, y + h / 2 - h * 0.1, w, h * 0.2, rgb(0xC8102E));
  cairo_restore(cr);
}

void trigram(cairo_t* cr, double cx, double cy, double angle, double s, int pattern) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  for (int bar = 0; bar < 3; ++bar) {
    const double by = (bar - 1) * s * 0.38;
    // Bit 0 is the top bar before rotation. A set bit gives a whole bar, a clear one two halves
    // with a gap of 0.12 s: 7 is three whole bars, 0 three broken ones, and 5 breaks only the
    // middle.
    if (pattern & (1 << bar)) {
      band(cr, -s / 2, by - s * 0.12, s, s * 0.24, INK);
    } else {
      band(cr, -s / 2, by - s * 0.12, s * 0.44, s * 0.24, INK);
      band(cr, s * 0.06, by - s * 0.12, s * 0.44, s * 0.24, INK);
    }
  }
  cairo_restore(cr);
}

}  // namespace

const std::vector<std::string>& languageCodes() {
  // Built once and returned by reference, so it stays valid for the whole run. A code added here
  // also needs a name in nativeName and a branch in drawFlag.
  static const std::vector<std::string> codes = {"en", "de", "fr", "es", "it", "pt", "nl", "fi", "ru", "ar",
                                                 "zh-CN", "zh-TW", "ja", "ko", "vi", "tr", "bg", "hy", "lv", "az"};
  return codes;
}

std::string nativeName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"en", "English"},   {"de", "Deutsch"},    {"fr", "Français"},   {"es", "Español"},  {"it", "Italiano"},
      {"pt", "Português"}, {"nl", "Nederlands"}, {"fi", "Suomi"},      {"ru", "Русский"},  {"ar", "العربية"},
      {"zh-CN", "简体中文"}, {"zh-TW", "繁體中文"}, {"ja", "日本語"},     {"ko", "한국어"},    {"vi", "Tiếng Việt"},
      {"tr", "Türkçe"},    {"bg", "Български"},  {"hy", "Հայերեն"},    {"lv", "Latviešu"}, {"az", "Azərbaycan"}};
  const auto found = names.find(code);
  // An unknown code is returned as its own label. The match is exact, so "zh" alone finds nothing
  // and comes back as "zh".
  return found == names.end() ? code : found->second;
}

void drawFlag(cairo_t* cr, const std::string& code, double x, double y, double w, double h) {
  cairo_save(cr);
  roundRectPath(cr, x, y, w, h, 12);
  // The stripes and bands below are square-cornered; this clip rounds them. A code that matches no
  // branch leaves the inside unpainted and still gets the outline.
  cairo_clip(cr);
  const Color red = rgb(0xDA291C), white = WHITE;
  if (code == "en") {
    unionFlag(cr, x, y, w, h);
  } else if (code == "de") {
    horizontal(cr, x, y, w, h, {rgb(0x222222), rgb(0xDD0000), rgb(0xFFCE00)});
  } else if (code == "fr") {
    vertical(cr, x, y, w, h, {rgb(0x0055A4), white, rgb(0xEF4135)});
  } else if (code == "es") {
    band(cr, x, y, w, h, rgb(0xAA151B));
    band(cr, x, y + h / 4, w, h / 2, rgb(0xF1BF00));
  } else if (code == "it") {
    vertical(cr, x, y, w, h, {rgb(0x009246), white, rgb(0xCE2B37)});
  } else if (code == "pt") {
    band(cr, x, y, w, h, rgb(0xDA291C));
    band(cr, x, y, w * 0.4, h, rgb(0x046A38));
    circlePath(cr, x + w * 0.4, y + h / 2, h * 0.22);
    fillOutline(cr, rgb(0xFFE000), 3, rgb(0xC9A000));
    roundRectPath(cr, x + w * 0.4 - h * 0.1, y + h / 2 - h * 0.12, h * 0.2, h * 0.24, 4);
    fillOutline(cr, white, 3, red);
  } else if (code == "nl") {
    horizontal(cr, x, y, w, h, {rgb(0xAE1C28), white, rgb(0x21468B)});
  } else if (code == "fi") {
    band(cr, x, y, w, h, white);
    // The cross follows a grid of 18 by 11: 5, 3 and 10 parts across, 4, 3 and 4 down. At w = 180
    // the upright bar runs from 50 to 80.
    band(cr, x + w * 5 / 18, y, w * 3 / 18, h, rgb(0x002F6C));
    band(cr, x, y + h * 4 / 11, w, h * 3 / 11, rgb(0x002F6C));
  } else if (code == "ru") {
    horizontal(cr, x, y, w, h, {white, rgb(0x0039A6), rgb(0xD52B1E)});
  } else if (code == "ar") {
    horizontal(cr, x, y, w, h, {rgb(0x00732F), white, rgb(0x222222)});
    // Painted after the stripes so that it covers their left quarter.
    band(cr, x, y, w / 4, h, rgb(0xFF0000));
  } else if (code == "zh-CN") {
    band(cr, x, y, w, h, red);
    const Color gold = rgb(0xFFDE00);
    starPath(cr, x + w * 0.17, y + h * 0.27, h * 0.15, h * 0.06, 5);
    fill(cr, gold);
    const double small[][2] = {{0.33, 0.1}, {0.4, 0.2}, {0.4, 0.35}, {0.33, 0.45}};
    for (const auto& s : small) {
      starPath(cr, x + w * s[0], y + h * s[1], h * 0.05, h * 0.02, 5, 0.3);
      fill(cr, gold);
    }
  } else if (code == "zh-TW") {
    band(cr, x, y, w, h, rgb(0xFE0000));
    band(cr, x, y, w / 2, h / 2, rgb(0x000095));
    const double cx = x + w / 4, cy = y + h / 4;
    starPath(cr, cx, cy, h * 0.19, h * 0.1, 12);
    fill(cr, white);
    circlePath(cr, cx, cy, h * 0.08);
    // The blue outline separates the white disc from the white rays behind it.
    fillOutline(cr, white, 2.5, rgb(0x000095));
  } else if (code == "ja") {
    band(cr, x, y, w, h, white);
    circlePath(cr, x + w / 2, y + h / 2, h * 0.3);
    fill(cr, rgb(0xBC002D));
  } else if (code == "ko") {
    band(cr, x, y, w, h, white);
    const double cx = x + w / 2, cy = y + h / 2, r = h / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // 0.59 radians is close to the diagonal of a 3:2 flag, the proportion flagButton uses.
    cairo_rotate(cr, 0.59);
    circlePath(cr, 0, 0, r);
    fill(cr, rgb(0x0047A0));
    cairo_new_path(cr);
    // The red half is one closed path over the blue disc: across the top of the big circle, back
    // under the right small circle, then over the left one. The negative arc makes that last piece
    // bulge upwards, which gives the S-shaped border.
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_arc(cr, r / 2, 0, r / 2, 0, M_PI);
    cairo_arc_negative(cr, -r / 2, 0, r / 2, 0, M_PI);
    cairo_close_path(cr);
    fill(cr, rgb(0xCD2E3A));
    cairo_restore(cr);
    const double d = h * 0.36, s = h * 0.2;
    trigram(cr, cx - d * 1.25, cy - d * 0.8, -0.59, s, 7);
    trigram(cr, cx + d * 1.25, cy + d * 0.8, -0.59, s, 0);
    trigram(cr, cx + d * 1.25, cy - d * 0.8, 0.59, s, 5);
    trigram(cr, cx - d * 1.25, cy + d * 0.8, 0.59, s, 2);
  } else if (code == "vi") {
    band(cr, x, y, w, h, red);
    starPath(cr, x + w / 2, y + h / 2, h * 0.3, h * 0.12, 5);
    fill(cr, rgb(0xFFFF00));
  } else if (code == "tr") {
    band(cr, x, y, w, h, rgb(0xE30A17));
    crescentAndStar(cr, x + w * 0.38, y + h / 2, h * 0.25, h * 0.1, 5);
  } else if (code == "bg") {
    horizontal(cr, x, y, w, h, {white, rgb(0x00966E), rgb(0xD62612)});
  } else if (code == "hy") {
    horizontal(cr, x, y, w, h, {rgb(0xD90012), rgb(0x0033A0), rgb(0xF2A800)});
  } else if (code == "lv") {
    band(cr, x, y, w, h, rgb(0x9E3039));
    band(cr, x, y + h * 0.4, w, h * 0.2, white);
  } else if (code == "az") {
    horizontal(cr, x, y, w, h, {rgb(0x00B5E2), rgb(0xEF3340), rgb(0x509E2F)});
    crescentAndStar(cr, x + w * 0.46, y + h / 2, h * 0.14, h * 0.06, 8);
  }
  // The clip must go before the outline is stroked, or the outer half of the 4-unit line would be
  // cut away.
  cairo_restore(cr);
  roundRectPath(cr, x, y, w, h, 12);
  stroke(cr, INK, 4);
}

void flagButton(cairo_t* cr, int w, int h, const std::string& code, bool active) {
  const double inset = 8;
  if (active) {
    roundRectPath(cr, 1, 1, w - 2, h - 2, 36);
    fill(cr, rgb(0xFFE45C, 0.55));
  }
  // The shadow lies 6 lower than the card with the same size. Both heights give up those 6, so the
  // shadow ends at h - inset and stays within the picture.
  roundRectPath(cr, inset, inset + 6, w - 2 * inset, h - 2 * inset - 6, 30);
  fill(cr, rgb(0x000000, 0.2));
  roundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset - 6, 30);
  fillOutline(cr, active ? rgb(0xFFF3B0) : WHITE, active ? 9 : 6, active ? rgb(0xF29A2E) : rgb(0x8FA3C0));
  // The flag takes the card's width less 18 on each side, at 3:2. With w = 232 it is 180 by 120,
  // so w must be well above 52, and h above fh + 32 to leave room for the name.
  const double fw = w - 2 * inset - 36, fh = fw * 2 / 3;
  drawFlag(cr, code, (w - fw) / 2, inset + 18, fw, fh);
  const double textTop = inset + 18 + fh, textBottom = h - inset - 6;
  cairo_new_path(cr);
  // The name is centred in the strip between the flag's lower edge and the card's: for w = 232 and
  // h = 220 that is 146 to 206, so the middle is 176.
  Text::centredPath(cr, nativeName(code), code, 38, w / 2.0, (textTop + textBottom) / 2, w - 2 * inset - 30);
  fill(cr, active ? rgb(0xB64000) : rgb(0x3B4A6B));
  if (active) {
    // The badge comes last because it overlaps the flag's upper right corner.
    const double cx = w - inset - 30, cy = inset + 22;
    circle(cr, cx, cy, 26, rgb(0x4CC23A), 5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 12, cy);
    cairo_line_to(cr, cx - 3, cy + 10);
    cairo_line_to(cr, cx + 13, cy - 10);
    stroke(cr, WHITE, 7);
  }
}

}  // namespace art

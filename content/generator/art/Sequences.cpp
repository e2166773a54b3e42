#include "Sequences.h"

#include <cmath>
#include <initializer_list>

#include "Characters.h"
#include "Paint.h"

namespace art {

void smokeFrame(cairo_t* cr, int w, int h, int frame) {
  // Three puffs a third of a cycle apart rise from the chimney top near the bottom middle,
  // grow, drift right and fade; after 32 frames each has moved into the next one's place.
  const int puffs = 3;
  for (int k = puffs - 1; k >= 0; --k) {
    const double t = std::fmod(frame / static_cast<double>(SMOKE_FRAMES) + k / static_cast<double>(puffs), 1.0);
    const double x = w * 0.45 + t * w * 0.22 + std::sin(t * 6.28) * 8;
    const double y = h - 58 - t * (h - 110);
    const double r = 16 + t * 40;
    const double alpha = t < 0.15 ? t / 0.15 : 1 - (t - 0.15) / 0.85;
    circlePath(cr, x, y, r);
    fillOutline(cr, rgb(0xF4F4F8, 0.95 * alpha), 4, rgb(0xB9B9CC, 0.9 * alpha));
    circlePath(cr, x - r * 0.3, y - r * 0.3, r * 0.3);
    fill(cr, rgb(0xFFFFFF, 0.8 * alpha));
  }
}

void flowerFrame(cairo_t* cr, int w, int h, int kind, int frame) {
  const double open = frame / static_cast<double>(FLOWER_FRAMES - 1);
  const double ease = open * open * (3 - 2 * open);
  const Color petal = kind == 1 ? rgb(0xFF6F91) : kind == 2 ? rgb(0xFFD23F) : rgb(0xA07BFF);
  const Color middle = kind == 2 ? rgb(0xB86B2C) : rgb(0xFFE45C);
  const int petals = kind == 3 ? 5 : 8;
  const double cx = w / 2.0, headY = h * 0.36 + (1 - ease) * h * 0.08;
  curve(cr, cx, h - 4, cx - 10, h * 0.75, cx + 10, h * 0.55, cx, headY, rgb(0x3E9A35), 9);
  rotatedEllipse(cr, cx - 22, h * 0.78, 22, 9, -0.5, rgb(0x5DBB46), 3);
  rotatedEllipse(cr, cx + 22, h * 0.66, 22, 9, 0.5, rgb(0x5DBB46), 3);
  const double length = 14 + 30 * ease, width = 9 + 9 * ease;
  for (int i = 0; i < petals; ++i) {
    const double spread = 0.22 + (2 * M_PI / petals - 0.22) * ease;
    const double a = -M_PI / 2 + (i - (petals - 1) / 2.0) * spread;
    rotatedEllipse(cr, cx + std::cos(a) * length * 0.8, headY + std::sin(a) * length * 0.8, length * 0.62, width,
                   a, petal, 3.5);
  }
  if (ease < 0.5) {  // the green cup of the bud
    cairo_new_path(cr);
    cairo_arc(cr, cx, headY - 4, 16, 0, M_PI);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0x5DBB46), 3.5);
  }
  const double r = 6 + 12 * ease;
  if (ease >= 0.3) circle(cr, cx, headY, r, middle, 3.5);
  if (ease > 0.6) {  // the open flower smiles
    drawEye(cr, cx - r * 0.38, headY - r * 0.2, r * 0.18, false);
    drawEye(cr, cx + r * 0.38, headY - r * 0.2, r * 0.18, false);
    cairo_new_path(cr);
    cairo_arc(cr, cx, headY + r * 0.05, r * 0.45, 0.2 * M_PI, 0.8 * M_PI);
    stroke(cr, INK, 2.5);
  }
}

void sparkleFrame(cairo_t* cr, int w, int h, int frame) {
  const double cx = w / 2.0, cy = h / 2.0, phase = frame / static_cast<double>(SPARKLE_FRAMES);
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w * 0.46);
  const double pulse = 0.4 + 0.1 * std::sin(phase * 2 * M_PI);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, pulse * 2);
  cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.85, 0.3, pulse);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  const Color colors[] = {rgb(0xFFE45C), rgb(0xFFFFFF), rgb(0x7FE0FF), rgb(0xFF9AD5)};
  const int count = 14;
  for (int k = 0; k < count; ++k) {
    const double a = k * 2 * M_PI / count + (k % 2) * 0.2;
    // The largest star reaches 1.5 times 60 px from its centre: the rings keep every star
    // inside the frame, so no tip is cut at its edge.
    const double ring = (k % 2 ? 0.22 : 0.31) * w;
    const double twinkle = 0.5 + 0.5 * std::sin(2 * M_PI * (phase + k * 0.37));
    const double s = (k % 2 ? 40 : 60) * (0.5 + 0.7 * twinkle);
    const double x = cx + ring * std::cos(a), y = cy + ring * std::sin(a);
    starPath(cr, x, y, s * 1.25, s * 0.3, 4, 0);
    fill(cr, withAlpha(colors[k % 4], 0.35 * twinkle));
    starPath(cr, x, y, s, s * 0.22, 4, 0);
    fill(cr, withAlpha(colors[k % 4], 0.75 + 0.25 * twinkle));
    circlePath(cr, x, y, s * 0.18);
    fill(cr, WHITE);
  }
  const double centre = 60 + 14 * std::sin(phase * 4 * M_PI);
  starPath(cr, cx, cy, centre, centre * 0.2, 4, phase * M_PI / 2);
  fill(cr, rgb(0xFFFFFF, 0.9));
}

void keyFrame(cairo_t* cr, int w, int h, int frame) {
  // A wind-up key turning about its upright shaft: the bow narrows to an edge and widens again,
  // its back face showing a darker brass for the second half-turn.
  const double turn = frame * 2 * M_PI / KEY_FRAMES;
  const double squeeze = std::cos(turn);
  const Color brass = std::fabs(std::fmod(turn + M_PI / 2, 2 * M_PI)) < M_PI ? rgb(0xFFC93C) : rgb(0xE0A020);
  const double cx = w / 2.0, stemTop = h * 0.42, stemBottom = h / 2.0 + 12;
  roundRectPath(cr, cx - 9, stemTop, 18, stemBottom - stemTop, 6);
  fillOutline(cr, rgb(0xD9A030), 4);
  cairo_save(cr);
  cairo_translate(cr, cx, h * 0.26);
  cairo_scale(cr, std::fmax(std::fabs(squeeze), 0.08), 1);
  for (int side : {-1, 1}) {
    ellipsePath(cr, side * 34, 0, 32, 28);
    fillOutline(cr, brass, 5 / std::fmax(std::fabs(squeeze), 0.3) * 0.9);
    ellipsePath(cr, side * 34, 0, 12, 10);
    fill(cr, rgb(0xFFF1B0));
  }
  circlePath(cr, 0, 0, 14);
  fillOutline(cr, brass, 4);
  cairo_restore(cr);
}

}  // namespace art

/*
 * Composes each prop from Paint's outlined shapes, back to front, so that later parts hide the
 * ends of earlier ones. Sizes are fractions of one or two given measures, which lets a prop scale
 * as a whole, though most outline widths stay fixed. The y axis points down, so heights are
 * subtracted from the ground or base line.
 */
#include "Markers.h"

#include <cmath>
#include <initializer_list>

#include "Paint.h"

namespace art {

void shelf(cairo_t* cr, double x0, double x1, double y) {
  const Color wood = rgb(0xC98A52);
  for (double x : {x0 + 30, x1 - 30}) {
    // The lower edge slants from y + 60 to y + 40. The bracket starts at y + 18, under the plank
    // that is drawn over it and ends at y + 20.
    const double p[] = {x - 8, y + 18, x + 8, y + 18, x + 8, y + 60, x - 8, y + 40};
    polygonPath(cr, p, 4);
    fillOutline(cr, darker(wood, 0.15), 4);
  }
  roundRectPath(cr, x0, y, x1 - x0, 20, 6);
  fillOutline(cr, wood, 5);
}

// The support is drawn first so that the clock covers its end. groundY matters only for
// Hold::Post, where it has to lie below cy + r * 0.9 for the post to have a positive height.
void alarmClock(cairo_t* cr, double cx, double cy, double r, Hold hold, double groundY) {
  if (hold == Hold::Post) {
    roundRectPath(cr, cx - 12, cy + r * 0.9, 24, groundY - cy - r * 0.9, 8);
    fillOutline(cr, rgb(0xA86B3C), 5);
  } else if (hold == Hold::String) {
    // Starting at -400 keeps the upper end out of sight even when the picture shows some room
    // above y = 0.
    line(cr, cx, -400, cx, cy - r * 1.3, INK, 4);
  } else {
    // The plank's top is at cy + r * 1.15, exactly where the legs end.
    shelf(cr, cx - r * 1.6, cx + r * 1.6, cy + r * 1.15);
  }
  const Color body = rgb(0xFF5A5A), bell = rgb(0xFFD23F);
  // legs, then the two bells with their hammer, then the face
  line(cr, cx - r * 0.55, cy + r * 0.7, cx - r * 0.8, cy + r * 1.15, INK, 8);
  line(cr, cx + r * 0.55, cy + r * 0.7, cx + r * 0.8, cy + r * 1.15, INK, 8);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.62, cy - r * 0.78, r * 0.42, M_PI * (side < 0 ? 0.9 : 1.35),
              M_PI * (side < 0 ? 1.65 : 2.1));
    cairo_close_path(cr);
    fillOutline(cr, bell, 5);
  }
  line(cr, cx, cy - r, cx, cy - r * 1.25, INK, 6);
  circle(cr, cx, cy - r * 1.28, r * 0.1, bell, 4);
  circle(cr, cx, cy, r, body, 6);
  circle(cr, cx, cy, r * 0.78, WHITE, 4);
  // Twelve dots 30 degrees apart; those at 0, 3, 6 and 9 steps are the larger quarter marks.
  for (int h = 0; h < 12; ++h) {
    const double a = h * M_PI / 6;
    circle(cr, cx + std::cos(a) * r * 0.64, cy + std::sin(a) * r * 0.64, h % 3 == 0 ? r * 0.07 : r * 0.04, INK, 0);
  }
  line(cr, cx, cy, cx, cy - r * 0.5, INK, 7);
  line(cr, cx, cy, cx + r * 0.38, cy + r * 0.12, INK, 7);
  circle(cr, cx, cy, r * 0.08, body, 3);
}

void signpost(cairo_t* cr, double cx, double groundY, double height, bool pointsLeft) {
  const Color wood = rgb(0xC98A52);
  roundRectPath(cr, cx - 14, groundY - height, 28, height, 8);
  fillOutline(cr, darker(wood, 0.15), 5);
  // s mirrors the arrow's x offsets about the post. For a height of 200, w is 150 and the tip lies
  // 90 to the chosen side of cx.
  const double s = pointsLeft ? -1 : 1, w = height * 0.75, h = height * 0.24, top = groundY - height * 0.92;
  const double p[] = {cx - s * w * 0.45, top,          cx + s * w * 0.4, top, cx + s * w * 0.6, top + h / 2,
                      cx + s * w * 0.4,  top + h,      cx - s * w * 0.45, top + h};
  polygonPath(cr, p, 5);
  fillOutline(cr, wood, 6);
  // a paw print on the arrow: this way out
  const double px = cx + s * w * 0.05, py = top + h / 2;
  ellipse(cr, px, py + h * 0.08, h * 0.17, h * 0.14, INK, 0);
  for (int t = -1; t <= 1; ++t) circle(cr, px + t * h * 0.16, py - h * 0.16 - (t == 0 ? h * 0.04 : 0), h * 0.06, INK, 0);
}

// The sides rise to bottomY - height + width / 2, where a half circle takes over, so the crown is
// exactly height above the base. With width 200, height 300 and bottomY 800 the sides end at 600
// and the crown is at 500. A height below width / 2 would turn the sides downwards.
void stoneArch(cairo_t* cr, double cx, double bottomY, double width, double height) {
  const double x0 = cx - width / 2, x1 = cx + width / 2, inner = width * 0.3;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottomY);
  cairo_line_to(cr, x0, bottomY - height + width / 2);
  cairo_arc(cr, cx, bottomY - height + width / 2, width / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x1, bottomY);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xA9A9B8), 6);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - inner, bottomY);
  // The opening's arc is centred 30 lower than the outer one, which makes the stone thicker at the
  // crown than at the sides.
  cairo_line_to(cr, cx - inner, bottomY - height + width / 2 + 30);
  cairo_arc(cr, cx, bottomY - height + width / 2 + 30, inner, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + inner, bottomY);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0x1B3F6B), 5);
}

void foodTin(cairo_t* cr, double cx, double bottomY, double height) {
  const double w = height * 0.6, top = bottomY - height;
  roundRectPath(cr, cx - w / 2, top + height * 0.18, w, height * 0.82, 12);
  fillOutline(cr, rgb(0xFFB347), 6);
  roundRectPath(cr, cx - w * 0.55, top, w * 1.1, height * 0.22, 10);
  fillOutline(cr, rgb(0xFF5A5A), 6);
  for (int i = -1; i <= 1; ++i) circle(cr, cx + i * w * 0.25, top + height * 0.11, height * 0.025, INK, 0);
  // a little fish on the label
  ellipse(cr, cx - w * 0.05, top + height * 0.6, w * 0.24, height * 0.1, rgb(0x5AC8FA), 4);
  const double t[] = {cx + w * 0.16, top + height * 0.6, cx + w * 0.34, top + height * 0.5, cx + w * 0.34,
                      top + height * 0.7};
  polygonPath(cr, t, 3);
  fillOutline(cr, rgb(0x5AC8FA), 4);
}

}  // namespace art

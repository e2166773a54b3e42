/*
 * Paints backdrops and set pieces, from skies, plants and buildings to a furnished room, straight
 * onto the caller's context. Each piece is layered back to front, and larger ones reuse smaller
 * ones: a window holds a cloud and hills, a picture holds a sun. Scattered things draw their
 * places and sizes from a Random passed by reference, so the order of calls and of draws within
 * them decides the result. The y axis points down, and groundY or bottomY is the line a thing
 * stands on.
 */
#include "Scenery.h"

#include <cmath>
#include <initializer_list>

#include "Characters.h"

namespace art {

// Takes two opposite corners, not a corner and a size.
void fillRect(cairo_t* cr, double x0, double y0, double x1, double y1, Color c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill(cr, c);
}

void skyGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Color top, Color bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fillVertical(cr, y0, top, y1, bottom);
}

void sun(cairo_t* cr, double cx, double cy, double r, bool face) {
  const Color rays = rgb(0xFFC93C), disc = rgb(0xFFE45C);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    // Each ray is a thin triangle, 0.12 radians to either side of its axis. Its base sits at 1.1
    // r, just clear of the disc, and its tip at 1.55 r.
    const double a0 = a - 0.12, a1 = a + 0.12;
    const double p[] = {cx + r * 1.1 * std::cos(a0), cy + r * 1.1 * std::sin(a0), cx + r * 1.55 * std::cos(a),
                        cy + r * 1.55 * std::sin(a), cx + r * 1.1 * std::cos(a1), cy + r * 1.1 * std::sin(a1)};
    polygonPath(cr, p, 3);
    fillOutline(cr, rays, r * 0.05, rgb(0xF2A32C));
  }
  circlePath(cr, cx, cy, r);
  fillOutline(cr, disc, r * 0.06, rgb(0xF2A32C));
  if (!face) return;
  drawEye(cr, cx - r * 0.35, cy - r * 0.15, r * 0.13, false);
  drawEye(cr, cx + r * 0.35, cy - r * 0.15, r * 0.13, false);
  cairo_new_path(cr);
  // With y pointing down, the angles from 0.2 to 0.8 pi run along the bottom of the circle, which
  // makes the mouth a smile.
  cairo_arc(cr, cx, cy + r * 0.05, r * 0.4, 0.2 * M_PI, 0.8 * M_PI);
  stroke(cr, INK, r * 0.07);
  drawCheek(cr, cx - r * 0.55, cy + r * 0.2, r * 0.13);
  drawCheek(cr, cx + r * 0.55, cy + r * 0.2, r * 0.13);
}

void moon(cairo_t* cr, double cx, double cy, double r) {
  // Halos of 1.75, 1.5 and 1.25 r overlap, so the faint glow grows stronger towards the moon,
  // where all three lie on top of each other.
  for (int i = 3; i >= 1; --i) {
    circlePath(cr, cx, cy, r * (1 + i * 0.25));
    fill(cr, rgb(0xFFF6C8, 0.06));
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Without a new sub path, cairo would join the first circle to the second with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.25, r * 0.85, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr, rgb(0xFFF2A8));
  cairo_fill(cr);
  // The fill rule belongs to the context and would otherwise change how later shapes with
  // overlapping outlines are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // a sleepy eye on the crescent
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.55, cy - r * 0.05, r * 0.14, 0.15 * M_PI, 0.85 * M_PI);
  stroke(cr, rgb(0xB58B3A), r * 0.06);
}

// Each star takes five numbers from rnd: x, y, size, rotation and alpha. Adding, dropping or
// reordering one changes the following stars and whatever else draws from the same source later.
void stars(cairo_t* cr, Random& rnd, double x0, double y0, double x1, double y1, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rnd.range(x0, x1), y = rnd.range(y0, y1), s = rnd.range(5, 14);
    starPath(cr, x, y, s, s * 0.45, 5, rnd.range(0, 1));
    fill(cr, rgb(0xFFF6B0, rnd.range(0.6, 1)));
  }
}

void cloud(cairo_t* cr, double cx, double cy, double w, Color c) {
  // Overlapping puffs: all outlines first, then all fills, so only the outer edge shows.
  const double h = w * 0.32;
  const double puffs[][3] = {{-0.3, 0.05, 0.5}, {-0.1, -0.3, 0.62}, {0.14, -0.22, 0.56}, {0.32, 0.06, 0.46},
                             {0.0, 0.12, 0.5}};
  // The edge is made opaque even when the cloud's own colour is translucent.
  const Color edge = darker(withAlpha(c, 1), 0.12);
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& p : puffs) {
      // The first pass enlarges each puff by the rim width, 4.4 for a w of 200. The second pass
      // paints the true sizes over it and leaves that margin showing outside.
      circlePath(cr, cx + p[0] * w, cy + p[1] * h, p[2] * h + (pass == 0 ? w * 0.012 + 2 : 0));
      fill(cr, pass == 0 ? edge : c);
    }
  }
  // The rectangle fills the hollows between the lower puffs to give a flat base, and the line
  // below it closes the rim there.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - w * 0.3, cy + h * 0.1, w * 0.6, h * 0.45);
  fill(cr, c);
  line(cr, cx - w * 0.3, cy + h * 0.55 + 1, cx + w * 0.3, cy + h * 0.55 + 1, edge, w * 0.012 + 2);
}

void hills(cairo_t* cr, double x0, double x1, double y, double bottom, double amplitude, double phase, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottom);
  // Samples the skyline every 20 pixels and goes on past x1, so that the right end is not cut
  // short when the width is no multiple of 20.
  for (double x = x0; x <= x1 + 20; x += 20) {
    // The wave depends on the absolute x and not on the distance from x0, so two stretches with
    // the same phase, y and amplitude continue each other without a step.
    const double t = x / 1920.0 * 2 * M_PI;
    // The weights 0.6 and 0.4 add up to 1, which keeps the skyline within amplitude of y.
    cairo_line_to(cr, x, y - amplitude * (0.6 * std::sin(t * 1.3 + phase) + 0.4 * std::sin(t * 2.7 + phase * 2)));
  }
  cairo_line_to(cr, x1 + 20, bottom);
  cairo_close_path(cr);
  fillOutline(cr, c, 4, darker(c, 0.18));
}

// A tuft is one zigzag polygon with three blades of unequal height. The tallest reaches 1.6 s, so
// tufts are between 16 and about 35 high. Each takes three numbers from rnd.
void grassTufts(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count, Color c) {
  for (int i = 0; i < count; ++i) {
    const double x = rnd.range(x0, x1), y = rnd.range(y0, y1), s = rnd.range(10, 22);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x - s * 0.5, y - s * 1.3);
    cairo_line_to(cr, x, y - s * 0.3);
    cairo_line_to(cr, x + s * 0.4, y - s * 1.6);
    cairo_line_to(cr, x + s * 0.7, y - s * 0.2);
    cairo_line_to(cr, x + s * 1.1, y - s * 1.1);
    cairo_line_to(cr, x + s, y);
    cairo_close_path(cr);
    fill(cr, c);
  }
}

// Petals sit at 0.62 r with a radius of 0.45 r, so the flower reaches slightly beyond r, to about
// 1.07 r plus the outline. The centre comes last to cover the petals' inner ends.
void flowerHead(cairo_t* cr, double cx, double cy, double r, Color petals, Color centre) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    ellipse(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.45, r * 0.45, petals, r * 0.08 + 1);
  }
  circle(cr, cx, cy, r * 0.38, centre, r * 0.08 + 1);
}

// The stem's tip is the centre of the head, so the whole flower stands about r taller than height.
// Drawing the head last hides the tip.
void stemFlower(cairo_t* cr, double x, double groundY, double height, double r, Color petals) {
  curve(cr, x, groundY, x - r * 0.3, groundY - height * 0.4, x + r * 0.3, groundY - height * 0.7, x, groundY - height,
        rgb(0x3E9A35), r * 0.16 + 2);
  ellipse(cr, x + r * 0.35, groundY - height * 0.35, r * 0.35, r * 0.16, rgb(0x5DBB46), 2);
  flowerHead(cr, x, groundY - height, r, petals);
}

void flowerMeadow(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count, double size) {
  const Color colors[] = {rgb(0xFF6F91), rgb(0xFFFFFF), rgb(0xFFD23F), rgb(0xA07BFF), rgb(0xFF9A3C), rgb(0x5AC8FA)};
  for (int i = 0; i < count; ++i) {
    const double x = rnd.range(x0, x1), y = rnd.range(y0, y1);
    // Flowers grow from 0.7 of size at y0 to 1.3 at y1, which makes the lower ones look nearer.
    // With size 20 and y from 600 to 800, a flower at 700 gets 20. fmax keeps the divisor from
    // reaching zero when y0 equals y1.
    const double s = size * (0.7 + 0.6 * (y - y0) / std::fmax(1, y1 - y0));
    flowerHead(cr, x, y, s, colors[rnd.pick(6)]);
  }
}

void tree(cairo_t* cr, double x, double groundY, double trunkHeight, double crownRadius, Color leaves) {
  const Color bark = rgb(0xA86B3C);
  const double tw = crownRadius * 0.32;
  cairo_new_path(cr);
  cairo_move_to(cr, x - tw * 0.7, groundY);
  cairo_curve_to(cr, x - tw * 0.5, groundY - trunkHeight * 0.5, x - tw * 0.5, groundY - trunkHeight * 0.8, x - tw * 0.4,
                 groundY - trunkHeight - crownRadius * 0.3);
  // The trunk runs on for 0.3 of the crown radius above trunkHeight so that its flat top
  // disappears behind the crown.
  cairo_line_to(cr, x + tw * 0.4, groundY - trunkHeight - crownRadius * 0.3);
  cairo_curve_to(cr, x + tw * 0.5, groundY - trunkHeight * 0.8, x + tw * 0.5, groundY - trunkHeight * 0.5, x + tw * 0.7,
                 groundY);
  cairo_close_path(cr);
  fillOutline(cr, bark, 5);
  const double cy = groundY - trunkHeight - crownRadius * 0.6;
  const double lobes[][3] = {{-0.55, 0.2, 0.6}, {0.55, 0.2, 0.6}, {0, -0.35, 0.7}, {-0.35, -0.1, 0.6},
                             {0.35, -0.1, 0.6}, {0, 0.25, 0.65}};
  for (const auto& l : lobes) {
    circlePath(cr, x + l[0] * crownRadius, cy + l[1] * crownRadius, l[2] * crownRadius);
    fillOutline(cr, leaves, 5, darker(leaves, 0.3));
  }
  // Painting the lobes again without outline, smaller by half the line width of 5, wipes out the
  // outlines inside the crown and leaves only the outer one. Merging this with the loop above
  // would bring the inner rings back.
  for (const auto& l : lobes) {
    circlePath(cr, x + l[0] * crownRadius, cy + l[1] * crownRadius, l[2] * crownRadius - 2.5);
    fill(cr, leaves);
  }
  circlePath(cr, x - crownRadius * 0.3, cy - crownRadius * 0.4, crownRadius * 0.22);
  fill(cr, lighter(leaves, 0.25));
}

void bush(cairo_t* cr, double cx, double groundY, double w, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, groundY);
  // cairo_arc joins its start to the current point with a straight line, so the three humps form
  // one closed outline. The middle one is the highest, at 0.51 w above the ground.
  cairo_arc(cr, cx - w * 0.28, groundY - w * 0.12, w * 0.22, M_PI, M_PI * 1.8);
  cairo_arc(cr, cx, groundY - w * 0.25, w * 0.26, M_PI * 1.1, M_PI * 1.9);
  // An end angle below the start is raised by full turns, so this arc runs from 1.2 pi to 2 pi.
  cairo_arc(cr, cx + w * 0.28, groundY - w * 0.12, w * 0.22, M_PI * 1.2, 0);
  cairo_line_to(cr, cx + w / 2, groundY);
  cairo_close_path(cr);
  fillOutline(cr, c, 5, darker(c, 0.3));
}

void fence(cairo_t* cr, double x0, double x1, double groundY, double h, Color c) {
  const double w = 46, gap = 22;
  for (double railY : {groundY - h * 0.7, groundY - h * 0.35}) {
    roundRectPath(cr, x0, railY - 8, x1 - x0, 16, 5);
    fillOutline(cr, c, 4, darker(c, 0.35));
  }
  // Pickets follow every 68 pixels, and one is drawn whenever its left edge lies before x1. From 0
  // to 140 they stand at 0, 68 and 136, the last ending at 182. They come after the rails and so
  // cover them.
  for (double x = x0; x < x1; x += w + gap) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, groundY);
    cairo_line_to(cr, x, groundY - h + w / 2);
    cairo_line_to(cr, x + w / 2, groundY - h);
    cairo_line_to(cr, x + w, groundY - h + w / 2);
    cairo_line_to(cr, x + w, groundY);
    cairo_close_path(cr);
    fillOutline(cr, c, 4, darker(c, 0.35));
  }
}

// x is the left edge of the wall and h the wall's height alone; the roof adds 0.55 h, so an h of
// 200 gives a peak 310 above the ground. chimneyX is a position in the picture, not an offset from
// x, and a negative one leaves the chimney out.
void house(cairo_t* cr, double x, double groundY, double w, double h, Color wall, Color roof, double chimneyX) {
  const double roofH = h * 0.55;
  if (chimneyX >= 0) {
    // Drawn before the roof, whose slope then hides the chimney's foot.
    roundRectPath(cr, chimneyX - w * 0.07, groundY - h - roofH * 0.75, w * 0.14, roofH * 0.6, 4);
    fillOutline(cr, rgb(0xC65B4A), 5);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x, groundY - h, w, h);
  fillOutline(cr, wall, 5);
  // The roof overhangs the wall by 8 percent of w on each side and reaches 4 pixels down over its
  // top edge.
  const double p[] = {x - w * 0.08, groundY - h + 4, x + w / 2, groundY - h - roofH, x + w * 1.08, groundY - h + 4};
  polygonPath(cr, p, 3);
  fillOutline(cr, roof, 5);
  roundRectPath(cr, x + w * 0.38, groundY - h * 0.55, w * 0.24, h * 0.55, w * 0.1);
  fillOutline(cr, rgb(0x9B5E34), 5);
  circle(cr, x + w * 0.56, groundY - h * 0.28, w * 0.02, rgb(0xFFD23F), 2);
  for (double wx : {x + w * 0.1, x + w * 0.7}) {
    roundRectPath(cr, wx, groundY - h * 0.8, w * 0.2, h * 0.3, 6);
    fillOutline(cr, rgb(0xBFE8FF), 5);
    line(cr, wx + w * 0.1, groundY - h * 0.8, wx + w * 0.1, groundY - h * 0.5, INK, 4);
  }
}

// Unlike in house, h includes the roof: the walls go up to 0.65 h and the ridge is at h.
void barn(cairo_t* cr, double cx, double groundY, double w, double h) {
  const Color red = rgb(0xD9443A), trim = WHITE;
  const double x = cx - w / 2;
  const double p[] = {x, groundY, x, groundY - h * 0.65, cx - w * 0.3, groundY - h * 0.9, cx, groundY - h,
                      cx + w * 0.3, groundY - h * 0.9, x + w, groundY - h * 0.65, x + w, groundY};
  polygonPath(cr, p, 7);
  fillOutline(cr, red, 6);
  const double d = w * 0.2;
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - d, groundY - h * 0.5, 2 * d, h * 0.5);
  fillOutline(cr, darker(red, 0.15), 5);
  line(cr, cx - d, groundY - h * 0.5, cx + d, groundY, trim, 8);
  line(cr, cx + d, groundY - h * 0.5, cx - d, groundY, trim, 8);
  // fillOutline has consumed the door's path, so it is built again. The frame comes after the
  // cross so that it covers the ends of the braces.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - d, groundY - h * 0.5, 2 * d, h * 0.5);
  stroke(cr, trim, 8);
  circle(cr, cx, groundY - h * 0.72, w * 0.07, rgb(0xFFE9A8), 5);
}

void pond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The bank is the same ellipse, 16 wider and 10 higher on each side, and shows only as a rim
  // around the water.
  ellipsePath(cr, cx, cy, rx + 16, ry + 10);
  fill(cr, rgb(0xB8A47A));
  ellipsePath(cr, cx, cy, rx, ry);
  // The gradient's bright centre lies 0.3 ry above the middle, so the far part of the water looks
  // lighter.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - ry * 0.3, 0, cx, cy, rx);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.85, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.62, 0.9);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke(cr, rgb(0x2F7FC0), 5);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // Four short ripples 0.3 rx apart, with every second one lowered by 0.3 ry.
    cairo_arc(cr, cx - rx * 0.4 + i * rx * 0.3, cy - ry * 0.2 + (i % 2) * ry * 0.3, rx * 0.08, M_PI * 1.1,
              M_PI * 1.9);
    stroke(cr, rgb(0xFFFFFF, 0.7), 4);
  }
}

void lilyPad(cairo_t* cr, double cx, double cy, double r, bool withFlower) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.45);
  cairo_move_to(cr, 0, 0);
  // Starting at the centre and leaving out 0.25 radians on both sides of angle 0 cuts the notch on
  // the right. The vertical scale flattens the pad, and it is undone before the outline so that
  // the line stays evenly wide.
  cairo_arc(cr, 0, 0, r, 0.25, 2 * M_PI - 0.25);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillOutline(cr, rgb(0x5DBB46), 4, rgb(0x3A8A2E));
  if (withFlower) flowerHead(cr, cx - r * 0.2, cy - r * 0.15, r * 0.28, rgb(0xFFB3D1));
}

void reeds(cairo_t* cr, double x, double groundY, double h) {
  for (int i = 0; i < 4; ++i) {
    // The stalks stand at -27, -9, 9 and 27 from x, with heights of 0.75, 0.83, 0.91 and 0.75 h.
    // The first and third carry a brown head centred on the stalk's tip.
    const double dx = i * 18 - 27, hh = h * (0.75 + 0.08 * (i % 3));
    curve(cr, x + dx, groundY, x + dx - 4, groundY - hh * 0.5, x + dx + 6, groundY - hh * 0.8, x + dx + 2,
          groundY - hh, rgb(0x4E9E34), 7);
    if (i % 2 == 0) {
      roundRectPath(cr, x + dx - 5, groundY - hh - 4, 14, 44, 7);
      fillOutline(cr, rgb(0x9B5E34), 3);
    }
  }
}

void rock(cairo_t* cr, double cx, double cy, double rx, double ry, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy + ry * 0.4);
  // The curve does not reach its control points: the top comes to roughly 0.69 ry above cy, while
  // the flat base lies 0.4 ry below it.
  cairo_curve_to(cr, cx - rx, cy - ry, cx + rx * 0.6, cy - ry * 1.1, cx + rx, cy + ry * 0.4);
  cairo_close_path(cr);
  fillOutline(cr, c, 5, darker(c, 0.35));
  ellipse(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.2, ry * 0.12, lighter(c, 0.4), 0);
}

void seaweed(cairo_t* cr, double x, double bottomY, double h, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - 14, bottomY);
  // Goes up the left side, then down the right. Both sides share the same sway, so the blade bends
  // as one while its width tapers from 32 at the bottom to 4 at the tip. Changing the sine in one
  // loop only would make the sides cross.
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    cairo_line_to(cr, x - 14 * (1 - t) + 18 * std::sin(t * 9), bottomY - h * t);
  }
  for (int i = 10; i >= 0; --i) {
    const double t = i / 10.0;
    cairo_line_to(cr, x + 14 * (1 - t) + 18 * std::sin(t * 9) + 4, bottomY - h * t);
  }
  cairo_close_path(cr);
  fillOutline(cr, c, 4, darker(c, 0.3));
}

// Takes three numbers from rnd per bubble. The small bright spot is set towards the upper left, at
// a third of the radius in both directions.
void bubbles(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rnd.range(x0, x1), y = rnd.range(y0, y1), r = rnd.range(6, 20);
    circlePath(cr, x, y, r);
    fillOutline(cr, rgb(0xFFFFFF, 0.25), 3, rgb(0xFFFFFF, 0.8));
    circlePath(cr, x - r * 0.35, y - r * 0.35, r * 0.22);
    fill(cr, rgb(0xFFFFFF, 0.9));
  }
}

void spiderWeb(cairo_t* cr, double cx, double cy, double r, Color c) {
  const int spokes = 10;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    line(cr, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), c, 3);
  }
  for (int ring = 1; ring <= 5; ++ring) {
    const double rr = r * ring / 5.0;
    cairo_new_path(cr);
    for (int i = 0; i <= spokes; ++i) {
      const double a = i * 2 * M_PI / spokes;
      const double a0 = (i - 1) * 2 * M_PI / spokes;
      if (i == 0) {
        cairo_move_to(cr, cx + rr, cy);
        continue;
      }
      // Both control points lie halfway between two spokes at 0.85 of the ring's radius, which
      // pulls the thread inwards to about 0.875 of the radius midway.
      const double mid = (a + a0) / 2, sag = rr * 0.85;
      cairo_curve_to(cr, cx + sag * std::cos(mid), cy + sag * std::sin(mid), cx + sag * std::cos(mid),
                     cy + sag * std::sin(mid), cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    stroke(cr, c, 2.5);
  }
}

void room(cairo_t* cr, double x0, double y0, double x1, double y1, double floorY, Color wall, Color pattern,
          Color floor) {
  fillRect(cr, x0, y0, x1, floorY, wall);
  for (double y = y0 + 40; y < floorY - 20; y += 90) {
    // Odd rows start 45 further right, half the spacing of 90, so the hearts are staggered.
    for (double x = x0 + ((static_cast<int>((y - y0) / 90) % 2) ? 45 : 0); x < x1; x += 90) {
      heartPath(cr, x, y, 16);
      fill(cr, pattern);
    }
  }
  fillRect(cr, x0, floorY - 24, x1, floorY, darker(wall, 0.2));
  fillRect(cr, x0, floorY, x1, y1, floor);
  for (double y = floorY + 60; y < y1; y += 70) line(cr, x0, y, x1, y, darker(floor, 0.12), 4);
  int row = 0;
  // Rows are 70 apart, and joints in odd rows shift by 150, half a board's length. Each joint is
  // 60 long and ends on the board line drawn above, so the two loops have to keep the same step.
  for (double y = floorY; y < y1; y += 70, ++row) {
    for (double x = x0 + (row % 2) * 150; x < x1; x += 300) line(cr, x, y, x, y + 60, darker(floor, 0.12), 4);
  }
}

void window(cairo_t* cr, double x, double y, double w, double h, bool night) {
  roundRectPath(cr, x - 14, y - 14, w + 28, h + 28, 18);
  fillOutline(cr, rgb(0xFFFFFF), 5);
  roundRectPath(cr, x, y, w, h, 10);
  cairo_save(cr);
  // The clip keeps clouds, hills and stars inside the pane, and the preserved path is what
  // fillVertical then fills with sky.
  cairo_clip_preserve(cr);
  if (night) {
    fillVertical(cr, y, rgb(0x1D2B64), y + h, rgb(0x3B4F9A));
    // A source of its own with a fixed seed gives a window the same stars on each call and leaves
    // the callers' random sequences untouched.
    Random rnd(7);
    stars(cr, rnd, x, y, x + w, y + h, 10);
  } else {
    fillVertical(cr, y, rgb(0x7FD0FF), y + h, rgb(0xD6F1FF));
    cloud(cr, x + w * 0.35, y + h * 0.35, w * 0.45);
    hills(cr, x, x + w, y + h * 0.85, y + h, 20, 1, rgb(0x8ED65B));
  }
  cairo_restore(cr);
  // The sky fill consumed the pane's path, and restoring the context does not bring it back. The
  // border is drawn without the clip, which would cut off its outer half.
  roundRectPath(cr, x, y, w, h, 10);
  stroke(cr, INK, 5);
  line(cr, x + w / 2, y, x + w / 2, y + h, rgb(0xFFFFFF), 10);
  line(cr, x, y + h / 2, x + w, y + h / 2, rgb(0xFFFFFF), 10);
  // curtains
  for (int side : {-1, 1}) {
    // side mirrors the curtain: each one hangs from 20 pixels outside the pane and reaches
    // inwards, its edge bulging and narrowing on the way down.
    const double cx = side < 0 ? x - 20 : x + w + 20;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y - 30);
    cairo_line_to(cr, cx - side * w * 0.22, y - 30);
    cairo_curve_to(cr, cx - side * w * 0.1, y + h * 0.4, cx - side * w * 0.25, y + h * 0.7, cx - side * w * 0.12,
                   y + h + 30);
    cairo_line_to(cr, cx + side * 10, y + h + 30);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xFF8FA8), 5);
  }
}

void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Color c) {
  ellipse(cr, cx, cy, rx, ry, c);
  ellipse(cr, cx, cy, rx * 0.72, ry * 0.68, lighter(c, 0.3), 0);
  ellipse(cr, cx, cy, rx * 0.42, ry * 0.38, c, 0);
}

// The frame is 16 wide on each side, so w and h have to be more than 32 for anything to show
// inside it.
void picture(cairo_t* cr, double x, double y, double w, double h, Color frame) {
  roundRectPath(cr, x, y, w, h, 8);
  fillOutline(cr, frame, 5);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 16, y + 16, w - 32, h - 32);
  // Hills run up to 20 pixels past their right end, and the clip cuts that off at the frame. The
  // rectangle is built again afterwards for the inner border.
  cairo_clip_preserve(cr);
  fillVertical(cr, y, rgb(0x9FDCFF), y + h, rgb(0xE6F7FF));
  hills(cr, x + 16, x + w - 16, y + h * 0.75, y + h - 16, 14, 2, rgb(0x8ED65B));
  sun(cr, x + w * 0.7, y + h * 0.35, h * 0.12, false);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 16, y + 16, w - 32, h - 32);
  stroke(cr, INK, 3);
}

}  // namespace art

/*
 * Paints cartoon animals with cairo out of ellipses, triangles and thick curves. drawAnimal moves
 * and scales the context so that a 200-unit box lands on the requested spot, then hands over to
 * one function per animal, which works in box units with y growing downwards. Those functions
 * paint from back to front: a later shape hides what it overlaps, so the order of the calls is the
 * depth order and moving a line changes the picture. The asleep flag travels from Pose to the eyes
 * and, for many animals, also selects the mouth.
 */
#include "Characters.h"

#include <cmath>
#include <initializer_list>

#include "Paint.h"

namespace art {
namespace {

// Measured before scaling, so outlines grow with the figure: at size 300 the scale is 1.5 and a
// 5-unit outline comes out 7.5 pixels wide. Small details pass thinner widths, and patches such as
// bellies pass 0 to go without an edge.
constexpr double LW = 5;  // outline width in box units

void tri(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Color c, double lw = LW) {
  const double p[] = {x0, y0, x1, y1, x2, y2};
  polygonPath(cr, p, 3);
  fillOutline(cr, c, lw);
}

// A thick outlined stroke: ink underneath, colour on top.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
          double width, Color c) {
  // The ink stroke is 2 * LW wider, which leaves a rim of LW on each side: width 20 gives 30 units
  // of ink under 20 of colour. Both strokes must follow the same four points or the rim turns
  // uneven.
  curve(cr, x0, y0, x1, y1, x2, y2, x3, y3, INK, width + 2 * LW);
  curve(cr, x0, y0, x1, y1, x2, y2, x3, y3, c, width);
}

void smile(cairo_t* cr, double cx, double cy, double w, double lw = 4) {
  cairo_new_path(cr);
  // With y pointing down, 45 to 135 degrees is the bottom of the circle, so the arc curves like a
  // grin. Raising the centre by 0.6 w keeps the mouth near cy: for w = 14 the corners sit about
  // 1.5 below cy and the lowest point 5.6 below.
  cairo_arc(cr, cx, cy - w * 0.6, w, M_PI * 0.25, M_PI * 0.75);
  stroke(cr, INK, lw);
}

// A small contented smile: asleep, but happy.
void sleepyMouth(cairo_t* cr, double cx, double cy, double w) {
  cairo_new_path(cr);
  // The radius is only 0.4 w, so the same w gives a much smaller mouth than smile does: w = 16
  // spans about 7.5 units here, against about 22.6 there.
  cairo_arc(cr, cx, cy - w * 0.25, w * 0.4, M_PI * 0.3, M_PI * 0.7);
  stroke(cr, INK, 3.5);
}

void whiskers(cairo_t* cr, double cx, double cy, double spread) {
  for (int side : {-1, 1}) {
    for (int k = -1; k <= 1; ++k) {
      // Three whiskers a side fan outwards: they start 5 apart and end 12 apart. The -4 lifts the
      // outer ends, which land at cy - 16, cy - 4 and cy + 8.
      line(cr, cx + side * spread * 0.35, cy + k * 5, cx + side * spread, cy + k * 12 - 4, INK, 2.5);
    }
  }
}

// Closed eyes for sleep, open ones otherwise, at the two eye places.
void eyes(cairo_t* cr, double x0, double x1, double y, double r, bool asleep) {
  drawEye(cr, x0, y, r, asleep);
  drawEye(cr, x1, y, r, asleep);
}

// A face drawn in white on a dark head (the ladybug's, the butterfly's): two eyes spread
// either side of cx at eyeY, and a smile below them.
void darkHeadFace(cairo_t* cr, double cx, double eyeY, double spread, double eyeR, bool asleep) {
  // Closed lids are white arcs because ink would vanish on a dark head. This branch returns before
  // the smile, so a sleeper on a dark head shows no mouth.
  if (asleep) {
    cairo_new_path(cr);
    cairo_arc(cr, cx - spread, eyeY, eyeR * 0.8, 0.15 * M_PI, 0.85 * M_PI);
    // Starts the second lid as a separate piece; without it cairo_arc would draw a line from the
    // end of the first lid across to the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + spread, eyeY, eyeR * 0.8, 0.15 * M_PI, 0.85 * M_PI);
    stroke(cr, WHITE, eyeR * 0.4);
    return;
  }
  for (int side : {-1, 1}) {
    circle(cr, cx + side * spread, eyeY, eyeR, WHITE, 0);
    // The pupil sits a little right and down of the eye's centre. Its offset is about 0.25 eyeR
    // and its radius 0.5 eyeR, so it reaches 0.75 eyeR and stays within the white.
    circle(cr, cx + side * spread + eyeR * 0.12, eyeY + eyeR * 0.22, eyeR * 0.5, INK, 0);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, eyeY + eyeR * 1.1, spread * 0.7, 0.2 * M_PI, 0.8 * M_PI);
  stroke(cr, WHITE, eyeR * 0.35);
}

void cat(cairo_t* cr, bool asleep) {
  const Color fur = rgb(0xF7A440), belly = rgb(0xFFE2B8), stripe = rgb(0xC9702A), pink = rgb(0xFF9EB0);
  // The tail comes first so that the body hides its root; the ears likewise go in before the head,
  // which covers their lower edges.
  limb(cr, 55, 70, 110, 60, 100, -10, 75, -30, 20, fur);
  ellipse(cr, 10, 50, 64, 44, fur);
  ellipse(cr, 5, 60, 34, 26, belly, 0);
  ellipse(cr, -22, 90, 20, 11, fur);
  ellipse(cr, 28, 90, 20, 11, fur);
  tri(cr, -58, -40, -50, -98, -14, -70, fur);
  tri(cr, 6, -70, 40, -98, 48, -40, fur);
  tri(cr, -48, -52, -46, -84, -26, -68, pink, 0);
  tri(cr, 16, -68, 36, -84, 38, -52, pink, 0);
  ellipse(cr, -5, -25, 64, 52, fur);
  // The three forehead stripes lean together towards the nose: their tops are 14 apart and their
  // lower ends 10.
  for (int k = -1; k <= 1; ++k) line(cr, -5 + k * 14, -74, -5 + k * 10, -58, stripe, 6);
  ellipse(cr, -5, -2, 30, 18, belly, 0);
  eyes(cr, -29, 19, -30, 12, asleep);
  tri(cr, -13, -12, 3, -12, -5, -3, pink, 3);
  if (asleep) {
    sleepyMouth(cr, -5, 8, 16);
  } else {
    // Two lower half circles of radius 6, centred at x = -11 and x = 1, meet at x = -5 under the
    // nose and form a rounded w. The sub-path break keeps a straight line from being drawn from x
    // = -17 to x = 7 across the mouth.
    cairo_new_path(cr);
    cairo_arc(cr, -11, 0, 6, 0, M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 1, 0, 6, 0, M_PI);
    stroke(cr, INK, 3.5);
  }
  whiskers(cr, -5, -2, 62);
  drawCheek(cr, -44, -6, 9);
  drawCheek(cr, 34, -6, 9);
}

void dog(cairo_t* cr, bool asleep) {
  const Color fur = rgb(0xE3B574), ear = rgb(0x8E5A2E), muzzle = rgb(0xFFF1D8), collar = rgb(0xE8413A);
  limb(cr, 60, 55, 95, 45, 100, 10, 88, -5, 16, fur);
  ellipse(cr, 10, 55, 62, 40, fur);
  ellipse(cr, -24, 90, 20, 11, fur);
  ellipse(cr, 30, 90, 20, 11, fur);
  // The collar lies between body and head in depth. It spans y = 22 to 36 and the head reaches
  // down to 32, so only its lower part shows in the middle, with the tag hanging from it.
  roundRectPath(cr, -40, 22, 80, 14, 7);
  fillOutline(cr, collar, 4);
  circle(cr, 0, 40, 8, rgb(0xFFD23F), 3);
  ellipse(cr, 0, -22, 60, 54, fur);
  // Unlike the cat's, these ears are painted after the head so that they hang over its sides. The
  // opposite tilts, 0.35 and -0.35, mirror one another.
  rotatedEllipse(cr, -58, -20, 20, 44, 0.35, ear);
  rotatedEllipse(cr, 58, -20, 20, 44, -0.35, ear);
  ellipse(cr, 22, -34, 20, 18, ear, 0);
  eyes(cr, -20, 22, -32, 10, asleep);
  ellipse(cr, 0, 6, 32, 24, muzzle);
  ellipse(cr, 0, -4, 13, 9, INK, 0);
  circle(cr, -4, -7, 3, WHITE, 0);
  if (asleep) {
    sleepyMouth(cr, 0, 16, 18);
  } else {
    // The tongue goes in before the smile, so the mouth line crosses its upper part instead of
    // disappearing beneath it.
    ellipse(cr, 0, 24, 9, 11, rgb(0xFF7A8A), 3);
    line(cr, 0, 4, 0, 13, INK, 3);
    smile(cr, 0, 14, 14, 3.5);
  }
  drawCheek(cr, -38, 2, 9);
  drawCheek(cr, 38, 2, 9);
}

void mouse(cairo_t* cr, bool asleep) {
  const Color fur = rgb(0xB9B9CC), pink = rgb(0xFFB3C6), belly = rgb(0xE9E9F2);
  curve(cr, 60, 70, 110, 80, 110, 20, 85, 15, rgb(0xE58FA5), 6);
  ellipse(cr, 18, 48, 56, 44, fur);
  ellipse(cr, 12, 58, 30, 24, belly, 0);
  ellipse(cr, -12, 90, 18, 10, pink);
  ellipse(cr, 36, 90, 18, 10, pink);
  circle(cr, -48, -58, 36, fur);
  circle(cr, 38, -58, 36, fur);
  circle(cr, -48, -58, 22, pink, 0);
  circle(cr, 38, -58, 22, pink, 0);
  ellipse(cr, -5, -12, 52, 46, fur);
  eyes(cr, -24, 14, -18, 11, asleep);
  circle(cr, -5, 14, 8, rgb(0xFF7A9A), 3);
  whiskers(cr, -5, 16, 60);
  // The tooth is the mouse's only mouth and is left out in sleep; no sleeping mouth takes its
  // place.
  if (!asleep) {
    roundRectPath(cr, -10, 24, 10, 9, 2);
    fillOutline(cr, WHITE, 2.5);
  }
  drawCheek(cr, -38, 6, 8);
  drawCheek(cr, 28, 6, 8);
}

void hamster(cairo_t* cr, bool asleep) {
  const Color fur = rgb(0xF2B25C), belly = rgb(0xFFF4E2), pink = rgb(0xFFA5B5);
  circle(cr, -46, -52, 17, fur);
  circle(cr, 46, -52, 17, fur);
  circle(cr, -46, -52, 9, pink, 0);
  circle(cr, 46, -52, 9, pink, 0);
  // One large ellipse serves as head and body together, so there is no neck or second outline to
  // line up. Face, paws and cheek pouches are laid directly on it.
  ellipse(cr, 0, 12, 78, 76, fur);
  ellipse(cr, 0, 40, 48, 44, belly, 0);
  ellipse(cr, -42, 8, 26, 21, belly, 0);
  ellipse(cr, 42, 8, 26, 21, belly, 0);
  eyes(cr, -24, 24, -18, 10, asleep);
  circle(cr, 0, -2, 6, rgb(0xFF7A8A), 3);
  if (asleep) sleepyMouth(cr, 0, 12, 14);
  else smile(cr, 0, 10, 10, 3.5);
  ellipse(cr, -18, 46, 10, 8, pink, 3);
  ellipse(cr, 18, 46, 10, 8, pink, 3);
  ellipse(cr, -30, 86, 18, 9, pink);
  ellipse(cr, 30, 86, 18, 9, pink);
  drawCheek(cr, -44, 12, 9);
  drawCheek(cr, 44, 12, 9);
}

void rabbit(cairo_t* cr, bool asleep) {
  const Color fur = rgb(0xF6F6F8), shade = rgb(0xDCDCE6), pink = rgb(0xFFB0C4);
  rotatedEllipse(cr, -24, -72, 17, 48, -0.15, fur);
  rotatedEllipse(cr, 24, -72, 17, 48, 0.15, fur);
  // The inner ear repeats the tilt of the outer one; if one angle changes, the other must follow
  // or the pink slides off centre.
  rotatedEllipse(cr, -24, -70, 8, 34, -0.15, pink, 0);
  rotatedEllipse(cr, 24, -70, 8, 34, 0.15, pink, 0);
  circle(cr, 62, 62, 17, WHITE);
  ellipse(cr, 8, 55, 56, 42, fur);
  ellipse(cr, 4, 66, 30, 20, shade, 0);
  ellipse(cr, -20, 92, 20, 10, fur);
  ellipse(cr, 34, 92, 20, 10, fur);
  ellipse(cr, 0, -6, 52, 45, fur);
  // Sleep changes nothing but the eyes here: the teeth below are drawn in both states, with a line
  // splitting them in two.
  eyes(cr, -20, 20, -12, 11, asleep);
  ellipse(cr, 0, 8, 7, 5, rgb(0xFF7A9A), 3);
  roundRectPath(cr, -8, 14, 16, 12, 3);
  fillOutline(cr, WHITE, 3);
  line(cr, 0, 14, 0, 26, INK, 2);
  whiskers(cr, 0, 10, 58);
  drawCheek(cr, -34, 8, 9);
  drawCheek(cr, 34, 8, 9);
}

void sheep(cairo_t* cr, bool asleep) {
  const Color wool = rgb(0xFBFBF4), face = rgb(0x5E5866), horn = rgb(0xD9AE74);
  // Legs are painted before the wool, which hides their upper ends. The pig and the cow build
  // their legs the same way, from four x positions instead of three.
  for (double x : {-25.0, 10.0, 45.0}) {
    roundRectPath(cr, x - 7, 60, 14, 34, 6);
    fillOutline(cr, face, 4);
  }
  const double puffs[][3] = {{-20, 0, 34}, {15, -12, 36}, {50, 5, 34}, {62, 40, 30}, {35, 58, 34},
                             {0, 60, 34},  {-30, 45, 30}, {20, 25, 50}};
  for (const auto& p : puffs) circle(cr, p[0], p[1], p[2], wool);
  // The puffs are outlined circles, so ink lines cross the middle of the fleece. This edgeless
  // ellipse paints over them and leaves the scalloped rim.
  ellipse(cr, 20, 25, 56, 40, wool, 0);
  ellipse(cr, -48, -18, 30, 38, face);
  circle(cr, -48, -52, 16, wool);
  for (int side : {-1, 1}) {
    const double hx = -48 + side * 30;
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      // Each horn is a spiral of 40 short segments: the angle runs from 0.8 to 5.0 radians while
      // the radius shrinks from 18 to 5.4. The sign of side reverses the turn, so the two horns
      // wind in opposite directions.
      const double a = side * (t * 4.2 + 0.8);
      const double r = 18 * (1 - 0.7 * t);
      cairo_line_to(cr, hx + side * 4 + r * std::cos(a), -30 + r * std::sin(a));
    }
    stroke(cr, INK, 15);
    cairo_new_path(cr);
    // Traces the same spiral again for the colour. Stroke widths of 15 and 8 leave a 3.5-unit ink
    // rim, which stays even only while both loops use the same formula.
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      const double a = side * (t * 4.2 + 0.8);
      const double r = 18 * (1 - 0.7 * t);
      cairo_line_to(cr, hx + side * 4 + r * std::cos(a), -30 + r * std::sin(a));
    }
    stroke(cr, horn, 8);
  }
  eyes(cr, -60, -36, -22, 8, asleep);
  ellipse(cr, -48, 4, 10, 6, rgb(0x3A343F), 0);
  drawCheek(cr, -68, -6, 6);
  drawCheek(cr, -28, -6, 6);
}

void pig(cairo_t* cr, bool asleep) {
  const Color skin = rgb(0xFFADC0), dark = rgb(0xF07A98);
  cairo_new_path(cr);
  cairo_move_to(cr, 70, 20);
  cairo_curve_to(cr, 95, 0, 100, 30, 85, 30);
  cairo_curve_to(cr, 75, 30, 85, 10, 95, 15);
  stroke(cr, INK, 5);
  for (double x : {-20.0, 0.0, 30.0, 50.0}) {
    roundRectPath(cr, x - 9, 60, 18, 32, 5);
    fillOutline(cr, skin, 4);
  }
  ellipse(cr, 15, 35, 66, 46, skin);
  tri(cr, -62, -48, -58, -88, -28, -62, skin);
  tri(cr, -4, -64, 14, -90, 12, -44, skin);
  circle(cr, -32, -18, 46, skin);
  eyes(cr, -52, -14, -30, 9, asleep);
  // Snout and nostrils follow the eyes and head, and the mouth is placed below the snout's lower
  // edge at y = 16 so that it is not covered.
  ellipse(cr, -33, 2, 20, 14, dark);
  ellipse(cr, -40, 2, 4, 6, INK, 0);
  ellipse(cr, -26, 2, 4, 6, INK, 0);
  if (asleep) sleepyMouth(cr, -33, 26, 14);
  else smile(cr, -33, 24, 10, 3.5);
  drawCheek(cr, -64, -6, 8);
  drawCheek(cr, -2, -6, 8);
}

void cow(cairo_t* cr, bool asleep) {
  const Color hide = WHITE, spot = rgb(0x3A3A3A), muzzle = rgb(0xFFC3CC), horn = rgb(0xFFF0C8);
  curve(cr, 78, 20, 100, 30, 95, 60, 98, 70, INK, 4);
  for (double x : {-25.0, -5.0, 40.0, 60.0}) {
    roundRectPath(cr, x - 9, 55, 18, 38, 5);
    fillOutline(cr, hide, 4);
  }
  ellipse(cr, 20, 28, 72, 44, hide);
  ellipse(cr, 35, 15, 18, 14, spot, 0);
  ellipse(cr, 60, 40, 12, 16, spot, 0);
  ellipse(cr, 0, 45, 14, 10, spot, 0);
  ellipse(cr, 30, 70, 14, 8, muzzle, 3);
  // Horns, then ears, then head: each layer hides the root of the one before it.
  tri(cr, -70, -58, -84, -80, -60, -70, horn, 3);
  tri(cr, -10, -58, 4, -80, -20, -70, horn, 3);
  rotatedEllipse(cr, -82, -38, 20, 10, 0.4, hide);
  rotatedEllipse(cr, 2, -38, 20, 10, -0.4, hide);
  ellipse(cr, -40, -28, 40, 42, hide);
  ellipse(cr, -24, -46, 12, 10, spot, 0);
  eyes(cr, -56, -24, -30, 9, asleep);
  ellipse(cr, -40, 2, 32, 20, muzzle);
  ellipse(cr, -50, 0, 4, 6, INK, 0);
  ellipse(cr, -30, 0, 4, 6, INK, 0);
  // A sleeping cow gets no mouth at all; the muzzle alone carries the lower face.
  if (!asleep) smile(cr, -40, 18, 8, 3);
}

void frog(cairo_t* cr, bool asleep) {
  const Color skin = rgb(0x6CC24A), belly = rgb(0xE0F6A6), dark = rgb(0x4E9E34);
  ellipse(cr, -66, 62, 32, 18, skin);
  ellipse(cr, 66, 62, 32, 18, skin);
  ellipse(cr, 0, 40, 76, 50, skin);
  ellipse(cr, 0, 52, 46, 32, belly, 0);
  ellipse(cr, -26, 88, 20, 9, skin);
  ellipse(cr, 26, 88, 20, 9, skin);
  ellipse(cr, 0, -10, 78, 46, skin);
  circle(cr, -40, -50, 26, skin);
  circle(cr, 40, -50, 26, skin);
  // The eyes sit on two separate bumps above the head, so the open version is built by hand with
  // larger pupils; only the closed lids come from drawEye.
  if (asleep) {
    drawEye(cr, -40, -50, 15, true);
    drawEye(cr, 40, -50, 15, true);
  } else {
    circle(cr, -40, -50, 16, WHITE, 3);
    circle(cr, 40, -50, 16, WHITE, 3);
    circle(cr, -38, -46, 8, INK, 0);
    circle(cr, 42, -46, 8, INK, 0);
    circle(cr, -35, -50, 3, WHITE, 0);
    circle(cr, 45, -50, 3, WHITE, 0);
  }
  cairo_new_path(cr);
  // This wide mouth is shared by both states. Radius 42 about y = -30 puts its lowest point at y =
  // 12 and its corners near x = -34 and 34, just inside the cheeks.
  cairo_arc(cr, 0, -30, 42, M_PI * 0.2, M_PI * 0.8);
  stroke(cr, INK, 4.5);
  for (double x : {-20.0, 20.0}) circle(cr, x, -20, 2.5, dark, 0);
  drawCheek(cr, -54, -4, 10);
  drawCheek(cr, 54, -4, 10);
}

void fish(cairo_t* cr, bool asleep) {
  const Color body = rgb(0xFF9A3C), fin = rgb(0xFFC857), stripe = rgb(0xFFF3D6);
  tri(cr, 48, 0, 96, -38, 96, 38, fin);
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -36);
  cairo_curve_to(cr, -5, -70, 30, -60, 35, -28);
  cairo_close_path(cr);
  fillOutline(cr, fin, LW);
  ellipse(cr, 0, 0, 64, 42, body);
  for (double x : {10.0, 32.0}) {
    cairo_new_path(cr);
    // Each stripe is the right-hand edge of a circle of radius 40 and crosses the middle line at
    // x. Half a radian either way gives a height of about 19 above and below, which keeps the ends
    // inside the body without a clip.
    cairo_arc(cr, x - 40, 0, 40, -0.5, 0.5);
    stroke(cr, stripe, 6);
  }
  rotatedEllipse(cr, 8, 14, 16, 9, 0.5, fin, 3.5);
  drawEye(cr, -32, -8, 12, asleep);
  if (asleep) {
    sleepyMouth(cr, -54, 14, 10);
  } else {
    cairo_new_path(cr);
    cairo_arc(cr, -56, 10, 6, 0.2, M_PI * 0.9);
    stroke(cr, INK, 3.5);
  }
  drawCheek(cr, -40, 10, 7);
}

void bee(cairo_t* cr, bool asleep) {
  const Color yellow = rgb(0xFFD23F), black = rgb(0x2E2A30), wing = rgb(0xD6F1FF, 0.9);
  rotatedEllipse(cr, -8, -52, 26, 40, -0.35, wing, 4);
  rotatedEllipse(cr, 28, -50, 24, 36, 0.35, wing, 4);
  tri(cr, 66, 4, 86, 12, 66, 20, black, 3);
  ellipsePath(cr, 14, 12, 58, 44);
  cairo_save(cr);
  // Clipping to the body lets the stripes be plain rectangles, taller than the body at both ends.
  // The preserving variant keeps the ellipse as the current path, so the yellow fill can use it
  // straight away.
  cairo_clip_preserve(cr);
  fill(cr, yellow);
  for (double x : {8.0, 40.0}) {
    cairo_rectangle(cr, x - 8, -40, 16, 110);
    fill(cr, black);
  }
  cairo_restore(cr);
  // The outline waits until the clip is gone, since the clip would cut off the outer half of the
  // stroke. The ellipse must match the one clipped above.
  ellipsePath(cr, 14, 12, 58, 44);
  stroke(cr, INK, LW);
  curve(cr, -54, -26, -60, -55, -70, -65, -76, -70, INK, 4);
  curve(cr, -38, -28, -36, -58, -30, -66, -26, -74, INK, 4);
  circle(cr, -76, -72, 6, black, 0);
  circle(cr, -25, -76, 6, black, 0);
  circle(cr, -46, 6, 36, yellow);
  eyes(cr, -60, -34, 0, 8, asleep);
  if (asleep) sleepyMouth(cr, -47, 20, 14);
  else smile(cr, -47, 18, 11, 3.5);
  drawCheek(cr, -70, 14, 7);
  drawCheek(cr, -22, 14, 7);
}

void ladybug(cairo_t* cr, bool asleep) {
  const Color shell = rgb(0xE8312A), black = rgb(0x2E2A30);
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) line(cr, side * 50, -5 + k * 34, side * 78, k * 34 + 4, INK, 6);
  }
  curve(cr, -14, -70, -22, -88, -34, -92, -40, -96, INK, 4);
  curve(cr, 14, -70, 22, -88, 34, -92, 40, -96, INK, 4);
  circle(cr, -40, -96, 6, black, 0);
  circle(cr, 40, -96, 6, black, 0);
  ellipse(cr, 0, -52, 38, 30, black);
  // The shell follows the head and legs and covers where they join. The seam, spots and highlight
  // then lie on top of it, and the face comes last.
  circle(cr, 0, 18, 66, shell);
  line(cr, 0, -46, 0, 82, INK, LW);
  const double spots[][3] = {{-32, -8, 13}, {32, -8, 13}, {-40, 34, 11}, {40, 34, 11}, {-18, 62, 10}, {18, 62, 10}};
  for (const auto& s : spots) circle(cr, s[0], s[1], s[2], black, 0);
  circle(cr, -24, -20, 8, WHITE, 0);
  darkHeadFace(cr, 0, -58, 14, 9, asleep);
}

void caterpillar(cairo_t* cr, bool asleep) {
  const Color a = rgb(0x8BD14B), b = rgb(0xB5E46B), feet = rgb(0x4E9E34);
  // Runs from tail to head so that each segment overlaps the one behind it. For i = 4 to 1, x is
  // 80, 50, 20 and -10; circles of radius 28 set 30 apart overlap, and the sine makes the back
  // wavy.
  for (int i = 4; i >= 1; --i) {
    const double x = -40 + i * 30, y = 40 + 10 * std::sin(i * 1.3);
    ellipse(cr, x - 8, y + 28, 7, 5, feet, 3);
    ellipse(cr, x + 8, y + 28, 7, 5, feet, 3);
    circle(cr, x, y, 28, i % 2 ? a : b);
  }
  curve(cr, -70, -18, -76, -44, -86, -52, -92, -58, INK, 4);
  curve(cr, -48, -20, -44, -46, -36, -54, -30, -62, INK, 4);
  circle(cr, -92, -60, 6, rgb(0xFF6FB5), 3);
  circle(cr, -29, -64, 6, rgb(0xFF6FB5), 3);
  circle(cr, -58, 20, 38, a);
  eyes(cr, -72, -44, 12, 9, asleep);
  if (asleep) sleepyMouth(cr, -58, 32, 14);
  else smile(cr, -58, 30, 12, 3.5);
  drawCheek(cr, -82, 26, 7);
  drawCheek(cr, -34, 26, 7);
}

void butterfly(cairo_t* cr, bool asleep) {
  const Color top = rgb(0xFF6FB5), bottom = rgb(0xA07BFF), dot = rgb(0xFFE45C), body = rgb(0x5B3A7A);
  // Left and right wings are mirror pairs: x and tilt both change sign. The body is painted later
  // and hides the place where they meet.
  rotatedEllipse(cr, -48, -24, 50, 38, -0.5, top);
  rotatedEllipse(cr, 48, -24, 50, 38, 0.5, top);
  rotatedEllipse(cr, -36, 38, 34, 28, 0.5, bottom);
  rotatedEllipse(cr, 36, 38, 34, 28, -0.5, bottom);
  circle(cr, -58, -28, 14, dot, 3);
  circle(cr, 58, -28, 14, dot, 3);
  circle(cr, -38, 42, 9, WHITE, 3);
  circle(cr, 38, 42, 9, WHITE, 3);
  curve(cr, -6, -62, -12, -80, -20, -88, -26, -94, INK, 4);
  curve(cr, 6, -62, 12, -80, 20, -88, 26, -94, INK, 4);
  circle(cr, -26, -95, 5, body, 0);
  circle(cr, 26, -95, 5, body, 0);
  ellipse(cr, 0, 12, 12, 58, body);
  circle(cr, 0, -52, 20, body);
  darkHeadFace(cr, 0, -54, 8, 6, asleep);
}

void pecker(cairo_t* cr, bool asleep) {
  const Color black = rgb(0x34343F), white = WHITE, red = rgb(0xE83A2F), beak = rgb(0xFFC23A);
  tri(cr, 20, 60, 50, 98, 0, 90, black);
  rotatedEllipse(cr, 10, 22, 42, 66, 0.15, black);
  rotatedEllipse(cr, -6, 30, 24, 46, 0.15, white, 0);
  rotatedEllipse(cr, 30, 20, 18, 44, 0.2, rgb(0x4A4A58), 3);
  for (int k = 0; k < 3; ++k) line(cr, 22, 5 + k * 16, 38, 10 + k * 16, WHITE, 4);
  tri(cr, -30, -56, -92, -46, -30, -38, beak);
  circle(cr, -2, -50, 36, black);
  ellipse(cr, -10, -40, 24, 18, white, 0);
  cairo_new_path(cr);
  // With y downwards, 1.05 pi to 1.95 pi runs over the top of the circle; closing the path adds
  // the straight lower edge of the red cap.
  cairo_arc(cr, 2, -64, 30, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  fillOutline(cr, red, 4);
  tri(cr, 22, -80, 46, -88, 30, -64, red, 4);
  // Seen from the side, so there is a single eye, and closing it is the only change in sleep.
  drawEye(cr, -14, -54, 9, asleep);
  drawCheek(cr, -18, -36, 7);
  for (double y : {50.0, 70.0}) line(cr, -30, y, -44, y + 4, beak, 6);
}

void spider(cairo_t* cr, bool asleep) {
  const Color body = rgb(0x7A5CB8), leg = rgb(0x4B3578);
  // The thread ends at y = -40, exactly the top of the body circle (14 - 54).
  line(cr, 0, -100, 0, -40, rgb(0xFFFFFF, 0.9), 3);
  for (int side : {-1, 1}) {
    for (int k = 0; k < 4; ++k) {
      const double y = -10 + k * 18;
      // Legs rise to a knee and drop to a foot. Feet spread further with k: they end at y = 20,
      // 44, 68 and 92, all within the box. The body then covers the roots at x = 30 and -30.
      limb(cr, side * 30, y, side * 70, y - 30, side * 90, y, side * 96, y + 30 + k * 6, 6, leg);
    }
  }
  circle(cr, 0, 14, 54, body);
  ellipse(cr, 0, 36, 28, 16, lighter(body, 0.3), 0);
  eyes(cr, -20, 20, 0, 15, asleep);
  if (asleep) sleepyMouth(cr, 0, 28, 16);
  else smile(cr, 0, 26, 14, 4);
  drawCheek(cr, -36, 20, 9);
  drawCheek(cr, 36, 20, 9);
}

void dragonfly(cairo_t* cr, bool asleep) {
  const Color body = rgb(0x3FA9F5), wing = rgb(0xCFF3FF, 0.85), dark = rgb(0x1F7BC0);
  rotatedEllipse(cr, -10, -34, 20, 62, -0.9, wing, 4);
  rotatedEllipse(cr, 20, -34, 18, 56, -0.55, wing, 4);
  rotatedEllipse(cr, -10, 22, 20, 62, 0.9, wing, 4);
  rotatedEllipse(cr, 20, 22, 18, 56, 0.55, wing, 4);
  // Tail segments go from the tip inwards so that nearer ones overlap. They are 18 wide and 11
  // apart, and with seven of them alternating, both ends come out dark.
  for (int i = 6; i >= 0; --i) ellipse(cr, 30 + i * 11, -4, 9, 8, i % 2 ? body : dark, 3.5);
  ellipse(cr, 0, -4, 28, 16, body);
  circle(cr, -40, -6, 24, body);
  circle(cr, -50, -18, 12, WHITE, 3);
  circle(cr, -30, -18, 12, WHITE, 3);
  if (asleep) {
    drawEye(cr, -50, -18, 7, true);
    drawEye(cr, -30, -18, 7, true);
  } else {
    circle(cr, -51, -16, 6, INK, 0);
    circle(cr, -31, -16, 6, INK, 0);
    circle(cr, -48, -19, 2, WHITE, 0);
    circle(cr, -28, -19, 2, WHITE, 0);
  }
  smile(cr, -40, 6, 9, 3.5);
  drawCheek(cr, -58, 2, 6);
  drawCheek(cr, -22, 2, 6);
}

}  // namespace

void drawEye(cairo_t* cr, double x, double y, double r, bool closed) {
  if (closed) {
    cairo_new_path(cr);
    // The lid is the lower arc of a circle raised by 0.3 r, so it rests at y + 0.7 r instead of
    // the middle of the eye. The line width has a floor of 3 that keeps small eyes visible: r = 7
    // would give 2.45, r = 15 gives 5.25.
    cairo_arc(cr, x, y - r * 0.3, r, 0.15 * M_PI, 0.85 * M_PI);
    stroke(cr, INK, std::fmax(3, r * 0.35));
    return;
  }
  ellipse(cr, x, y, r, r * 1.15, WHITE, std::fmax(2.5, r * 0.28));
  circle(cr, x + r * 0.1, y + r * 0.2, r * 0.62, INK, 0);
  // The highlight stays within the pupil: its centre is about 0.36 r from the pupil's and its
  // radius is 0.24 r, 0.60 r in total against a pupil radius of 0.62 r. Enlarging it or shrinking
  // the pupil would break that.
  circle(cr, x + r * 0.32, y - r * 0.08, r * 0.24, WHITE, 0);
}

// The pink is translucent, so the fur shows through and tints it; draw cheeks after the face they
// belong to.
void drawCheek(cairo_t* cr, double x, double y, double r) { ellipse(cr, x, y, r, r * 0.65, rgb(0xFF7F9F, 0.55), 0); }

void drawSnore(cairo_t* cr, double x, double y, double size) {
  double s = size;
  for (int i = 0; i < 3; ++i) {
    // Steps use the original size, not the shrinking s, so the letters stay evenly spaced. Size 30
    // gives letters 30, 24 and 19.2 wide at x offsets 0, 21 and 42. (x, y) is the upper left
    // corner of the first one.
    const double zx = x + i * size * 0.7, zy = y - i * size * 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, zx, zy);
    cairo_line_to(cr, zx + s, zy);
    cairo_line_to(cr, zx, zy + s);
    cairo_line_to(cr, zx + s, zy + s);
    // The ink is 3 wider than the colour, a rim of 1.5 on each side, whatever the size of the
    // letter.
    stroke(cr, INK, s * 0.32 + 3);
    cairo_new_path(cr);
    cairo_move_to(cr, zx, zy);
    cairo_line_to(cr, zx + s, zy);
    cairo_line_to(cr, zx, zy + s);
    cairo_line_to(cr, zx + s, zy + s);
    stroke(cr, rgb(0x8FD3FF), s * 0.32);
    s *= 0.8;
  }
}

void drawAnimal(cairo_t* cr, Animal animal, double cx, double cy, double size, Pose pose) {
  // This named object must live until the drawing is done, because the figure functions rely on
  // the placement it applies. The division by 200 turns size into a scale: 100 draws at half the
  // box units.
  Placed at(cr, cx, cy, size / 200.0, pose.mirror);
  const bool z = pose.asleep;
  // A new animal needs an enumerator, a function and a case here; a value without a case draws
  // nothing.
  switch (animal) {
    case Animal::Bee: return bee(cr, z);
    case Animal::Butterfly: return butterfly(cr, z);
    case Animal::Caterpillar: return caterpillar(cr, z);
    case Animal::Cat: return cat(cr, z);
    case Animal::Cow: return cow(cr, z);
    case Animal::Dog: return dog(cr, z);
    case Animal::Dragonfly: return dragonfly(cr, z);
    case Animal::Fish: return fish(cr, z);
    case Animal::Frog: return frog(cr, z);
    case Animal::Hamster: return hamster(cr, z);
    case Animal::Ladybug: return ladybug(cr, z);
    case Animal::Mouse: return mouse(cr, z);
    case Animal::Pecker: return pecker(cr, z);
    case Animal::Pig: return pig(cr, z);
    case Animal::Rabbit: return rabbit(cr, z);
    case Animal::Sheep: return sheep(cr, z);
    case Animal::Spider: return spider(cr, z);
  }
}

}  // namespace art

/*
 * Draws the buttons, the check box, the message panel and two small objects into a picture of w by
 * h pixels whose origin is the top left corner. The button functions and the check box first call
 * buttonBody, which paints the background and returns how far the face's middle lies from h / 2;
 * symbols drawn afterwards add that offset and so sink with a pressed button. Shadows, insets and
 * outlines have fixed pixel sizes, while most symbols scale with w or h. The two objects use their
 * own centred coordinates, scaled by width alone.
 */
#include "Ui.h"

#include <cmath>
#include <initializer_list>

#include "Characters.h"
#include "Paint.h"

namespace art {
namespace {

constexpr double SHADOW = 8;  // how far a raised button's shadow falls; a pressed one sinks by it

// A rounded body with a shadow below when raised, a gloss on top, and an outline; returns the
// vertical offset at which the face of the button sits.
double buttonBody(cairo_t* cr, double w, double h, double radius, Color c, bool pressed) {
  const double inset = 6;
  // Leaves room for the shadow in both states. With h = 100 the body is 80 high: raised it covers
  // 6 to 86 with its shadow at 14 to 94, pressed it covers 14 to 94 itself.
  const double bodyH = h - SHADOW - 2 * inset;
  const double top = inset + (pressed ? SHADOW : 0);
  if (!pressed) {
    roundRectPath(cr, inset, inset + SHADOW, w - 2 * inset, bodyH, radius);
    fill(cr, rgb(0x000000, 0.22));
  }
  const Color face = pressed ? darker(c, 0.12) : c;
  roundRectPath(cr, inset, top, w - 2 * inset, bodyH, radius);
  fill(cr, face);
  // gloss on the upper half
  cairo_save(cr);
  roundRectPath(cr, inset, top, w - 2 * inset, bodyH, radius);
  cairo_clip(cr);
  // The ellipse's lower edge lies at 0.08 + 0.42 = half the body height. Its upper part rises
  // above the body, so the clip is needed to cut it off.
  ellipsePath(cr, w / 2, top + bodyH * 0.08, w * 0.46, bodyH * 0.42);
  fill(cr, rgb(0xFFFFFF, pressed ? 0.15 : 0.35));
  cairo_restore(cr);
  roundRectPath(cr, inset, top, w - 2 * inset, bodyH, radius);
  // Drawn after the gloss and outside its clip, which would cut away the outer half of the line.
  stroke(cr, darker(c, 0.45), 6);
  // Works out to -4 when raised and +4 when pressed, whatever the height, so a symbol moves by the
  // full SHADOW of 8.
  return top + bodyH / 2 - h / 2;
}

void arrowLeft(cairo_t* cr, double cx, double cy, double s, Color c) {
  const double p[] = {cx - s, cy,           cx - s * 0.1, cy - s * 0.8, cx - s * 0.1, cy - s * 0.35, cx + s * 0.9,
                      cy - s * 0.35, cx + s * 0.9, cy + s * 0.35, cx - s * 0.1, cy + s * 0.35, cx - s * 0.1, cy + s * 0.8};
  polygonPath(cr, p, 7);
  fillOutline(cr, c, 5);
}

void gear(cairo_t* cr, double cx, double cy, double r, Color c) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * M_PI * 2 / (teeth * 4);
    // Four points make one tooth: two on the outer radius, then two in the gap at 0.78 r, 11.25
    // degrees apart.
    const double rr = (i % 4 < 2) ? r : r * 0.78;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hub runs against the direction of the rim, so cairo's default winding rule leaves it open
  // as a hole. The new sub-path above keeps a line from joining it to the teeth.
  cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * M_PI, 0);
  fillOutline(cr, c, 5);
}

}  // namespace

void backButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0xFF9A3C), pressed);
  arrowLeft(cr, w / 2.0, h / 2.0 + dy, w * 0.28, WHITE);
}

void closeButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0xFF5A5A), pressed);
  const double c = w / 2.0, m = h / 2.0 + dy, s = w * 0.2;
  // Both dark strokes go down before either white one, so no dark edge crosses the middle of the
  // X. The widths 26 and 16 leave a 5 px border on each side.
  for (int pass = 0; pass < 2; ++pass) {
    const Color col = pass == 0 ? INK : WHITE;
    const double width = pass == 0 ? 26 : 16;
    line(cr, c - s, m - s, c + s, m + s, col, width);
    line(cr, c + s, m - s, c - s, m + s, col, width);
  }
}

void checkBox(cairo_t* cr, int w, int h, bool ticked) {
  const double dy = buttonBody(cr, w, h, 34, ticked ? rgb(0xDFF7C8) : WHITE, false);
  roundRectPath(cr, w * 0.2, h * 0.2 + dy, w * 0.6, h * 0.55, 18);
  fillOutline(cr, ticked ? rgb(0xFFFFFF) : rgb(0xF1F1F6), 5, rgb(0x8FA3C0));
  if (!ticked) return;
  // The tick is stroked twice along the same points, 34 wide and then 22, which leaves a 6 px dark
  // border. A change to one set of points must be made to the other.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.24, h * 0.45 + dy);
  cairo_line_to(cr, w * 0.45, h * 0.66 + dy);
  cairo_line_to(cr, w * 0.86, h * 0.12 + dy);
  stroke(cr, INK, 34);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.24, h * 0.45 + dy);
  cairo_line_to(cr, w * 0.45, h * 0.66 + dy);
  cairo_line_to(cr, w * 0.86, h * 0.12 + dy);
  stroke(cr, rgb(0x4CC23A), 22);
}

void messagePanel(cairo_t* cr, int w, int h) {
  roundRectPath(cr, 14, 22, w - 28, h - 30, 70);
  fill(cr, rgb(0x000000, 0.25));
  roundRectPath(cr, 10, 10, w - 28, h - 30, 70);
  fillOutline(cr, rgb(0xFFB347), 10, rgb(0xC2701F));
  roundRectPath(cr, 40, 40, w - 88, h - 90, 50);
  fill(cr, rgb(0xFFF6DA));
  // The fixed seed gives the corner stars the same tilts on each run, so the picture is
  // repeatable.
  Random rnd(5);
  // The .0 is needed: w and h are ints, and brace initialisation rejects narrowing a non-constant
  // int to double.
  const double corners[][2] = {{68, 68}, {w - 96.0, 68}, {68, h - 110.0}, {w - 96.0, h - 110.0}};
  for (const auto& c : corners) {
    starPath(cr, c[0], c[1], 18, 8, 5, rnd.range(0, 1));
    fillOutline(cr, rgb(0xFFD23F), 3, rgb(0xE09A20));
  }
}

void playButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0xFFE45C), pressed);
  // Horizontal places are measured in h from the two ends, so a wider button only widens the empty
  // middle. With h = 200, cy is 92 raised and 100 pressed.
  const double cx = w - h * 0.5, cy = h / 2.0 + dy - SHADOW / 2, r = h * 0.3;
  circle(cr, cx, cy, r, rgb(0x4CC23A), 5);
  const double p[] = {cx - r * 0.35, cy - r * 0.55, cx + r * 0.6, cy, cx - r * 0.35, cy + r * 0.55};
  polygonPath(cr, p, 3);
  fillOutline(cr, WHITE, 4);
  starPath(cr, h * 0.45, cy, r * 0.55, r * 0.25, 5);
  fillOutline(cr, rgb(0xFF9A3C), 4);
}

void ovalButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0xBFE8FF), pressed);
  const double cx = h * 0.42, cy = h / 2.0 + dy - SHADOW / 2, r = h * 0.24;
  circle(cr, cx, cy, r, rgb(0x5AC8FA), 4);
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  ellipse(cr, cx - r * 0.3, cy - r * 0.2, r * 0.45, r * 0.35, rgb(0x6BC04A), 0);
  ellipse(cr, cx + r * 0.45, cy + r * 0.4, r * 0.35, r * 0.3, rgb(0x6BC04A), 0);
  cairo_restore(cr);
  // The outline is repeated after the restore so that it lies over the green patches and keeps its
  // outer half, which the clip would remove.
  circlePath(cr, cx, cy, r);
  stroke(cr, INK, 4);
}

// The returned offset is dropped because nothing is drawn on the face here.
void dialogButton(cairo_t* cr, int w, int h, bool pressed) { buttonBody(cr, w, h, h, rgb(0x7FCB4A), pressed); }

void settingsButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0x8ED65B), pressed);
  // With SHADOW at 8 the -SHADOW / 2 and + 4 cancel, which centres the gear on the face; a
  // different SHADOW would shift it.
  gear(cr, w / 2.0, h / 2.0 + dy - SHADOW / 2 + 4, w * 0.3, WHITE);
}

void thanksButton(cairo_t* cr, int w, int h, bool pressed) {
  const double dy = buttonBody(cr, w, h, h, rgb(0x8E5AD8), pressed);
  // One heart at the same distance from each end: with w = 400 and h = 100 they sit at x = 38 and
  // 362.
  for (double x : {h * 0.38, w - h * 0.38}) {
    heartPath(cr, x, h / 2.0 + dy - SHADOW / 2 + 4, h * 0.3);
    fillOutline(cr, rgb(0xFF7FA8), 4);
  }
}

void skipButton(cairo_t* cr, int w, int h) {
  const double dy = buttonBody(cr, w, h, h, rgb(0xFFF1A8), false);
  const double cy = h / 2.0 + dy - SHADOW / 2, s = h * 0.14, x = w - h * 0.42;
  // Each triangle is 1.2 s wide and the two are 1.4 s apart, which leaves a gap of 0.2 s between
  // them.
  for (double dx : {-s * 1.1, s * 0.3}) {
    const double p[] = {x + dx - s * 0.6, cy - s, x + dx + s * 0.6, cy, x + dx - s * 0.6, cy + s};
    polygonPath(cr, p, 3);
    fillOutline(cr, rgb(0xD9822B), 3);
  }
}

void loadingMouse(cairo_t* cr, int w, int h) {
  // Drawn in a 420 × 260 frame around the centre; the key's slot sits at (+38, -64).
  Placed at(cr, w / 2.0, h / 2.0, w / 420.0);
  const Color fur = rgb(0xB9B9CC), pink = rgb(0xFFB3C6);
  // Painted from back to front: the body drawn further down hides the start of the tail and the
  // tops of the wheels, while the ear, eye and nose lie over it.
  curve(cr, 150, 60, 210, 60, 200, -30, 160, -10, rgb(0xE58FA5), 8);
  circle(cr, -100, 95, 24, rgb(0x6E6E80));
  circle(cr, 90, 95, 24, rgb(0x6E6E80));
  circle(cr, -100, 95, 9, rgb(0xDADAE6), 3);
  circle(cr, 90, 95, 9, rgb(0xDADAE6), 3);
  cairo_new_path(cr);
  cairo_move_to(cr, -190, 80);
  cairo_curve_to(cr, -180, -20, -90, -92, 30, -92);
  cairo_curve_to(cr, 130, -92, 175, -10, 175, 80);
  cairo_close_path(cr);
  fillOutline(cr, fur, 6);
  ellipse(cr, 10, 60, 120, 22, lighter(fur, 0.35), 0);
  circle(cr, -95, -60, 42, fur, 6);
  circle(cr, -95, -60, 26, pink, 0);
  drawEye(cr, -140, -10, 14, false);
  circle(cr, -196, 34, 12, rgb(0xFF7A9A), 4);
  // The whiskers fan out, starting 8 apart at the face and ending 16 apart.
  for (int k = -1; k <= 1; ++k) line(cr, -180, 30 + k * 8, -230, 22 + k * 16, INK, 3);
  drawCheek(cr, -150, 22, 12);
  ellipse(cr, 38, -86, 24, 8, rgb(0x6E6E80), 4);  // the key's slot
}

void waterCap(cairo_t* cr, int w, int h) {
  Placed at(cr, w / 2.0, h / 2.0, w / 150.0);
  roundRectPath(cr, -66, -20, 132, 56, 16);
  fillOutline(cr, rgb(0x3F8FE0), 5);
  // Eleven ribs from x = -60 to 60, inside the body's edges at -66 and 66. Their upper ends at y =
  // -14 are covered by the top ellipse, which must therefore be drawn after them.
  for (int i = -5; i <= 5; ++i) line(cr, i * 12, -14, i * 12, 30, darker(rgb(0x3F8FE0), 0.2), 3);
  ellipse(cr, 0, -20, 66, 18, rgb(0x9FDCFF), 5);
  ellipse(cr, -18, -24, 20, 5, rgb(0xFFFFFF, 0.8), 0);
  // a drop above, so that it reads as water
  cairo_new_path(cr);
  cairo_move_to(cr, 30, -46);
  cairo_curve_to(cr, 44, -30, 44, -20, 30, -18);
  cairo_curve_to(cr, 16, -20, 16, -30, 30, -46);
  fillOutline(cr, rgb(0x7FC8FF), 3, rgb(0x2F7FC0));
}

}  // namespace art

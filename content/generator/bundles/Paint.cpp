/*
 * Builds cairo paths and paints them in a common cartoon style. Shape functions only append to the
 * current path, so several can be gathered before one call fills or strokes them all. The painting
 * functions consume the path, and the face helpers combine both steps. Colour and line settings
 * stay on the context afterwards.
 */
#include "Paint.h"

#include <cmath>
#include <numbers>

namespace bundlegen::paint {

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The scale is undone before anything is stroked; the path keeps its shape, while the outline gets
// an even width instead of being stretched. Both radii must be non-zero, or the matrix cannot be
// inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

// Cairo joins successive arcs with straight lines, which form the sides. The radius should not
// exceed half the shorter side.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  cairo_new_sub_path(cr);
  // With no current point, the first line_to acts as a move_to.
  for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, Rgb fill, double lineWidth) {
  setColor(cr, fill);
  // Preserving the path lets the stroke reuse it; half the outline's width lies over the fill.
  cairo_fill_preserve(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillPlain(cairo_t* cr, Rgb fill, double alpha) {
  setColor(cr, fill, alpha);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, Rgb color, double lineWidth) {
  setColor(cr, color);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void eyeWhites(cairo_t* cr, double cx, double cy, double d, double r) {
  ellipse(cr, cx - d / 2, cy, r, r * 1.15);
  fillOutlined(cr, kWhite, r * 0.22);
  ellipse(cr, cx + d / 2, cy, r, r * 1.15);
  fillOutlined(cr, kWhite, r * 0.22);
}

void pupils(cairo_t* cr, double cx, double cy, double d, double r) {
  for (double side : {-1.0, 1.0}) {
    circle(cr, cx + side * d / 2, cy, r);
    fillPlain(cr, kBlack);
    // The glint sits to the upper right in both eyes, as if from one light.
    circle(cr, cx + side * d / 2 + r * 0.35, cy - r * 0.4, r * 0.32);
    fillPlain(cr, kWhite);
  }
}

void closedEyes(cairo_t* cr, double cx, double cy, double d, double r) {
  for (double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    // With y running down, angles between 0 and pi lie below the centre, so the lids curve
    // downwards.
    cairo_arc(cr, cx + side * d / 2, cy - r * 0.3, r, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    stroke(cr, kInk, r * 0.3);
  }
}

void smile(cairo_t* cr, double cx, double cy, double w) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - w * 0.35, w * 0.5, 0.2 * std::numbers::pi, 0.8 * std::numbers::pi);
  stroke(cr, kInk, w * 0.12);
}

void openMouth(cairo_t* cr, double cx, double cy, double w) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - w / 2, cy - w * 0.1);
  cairo_curve_to(cr, cx - w / 2, cy + w * 0.6, cx + w / 2, cy + w * 0.6, cx + w / 2, cy - w * 0.1);
  cairo_close_path(cr);
  fillOutlined(cr, kMouthRed, w * 0.1);
  ellipse(cr, cx, cy + w * 0.25, w * 0.22, w * 0.12);
  fillPlain(cr, kPink);
}

}  // namespace bundlegen::paint

/*
 * Supplies the colour arithmetic, paths and paint calls that the pictures are built from. A path
 * function replaces the context's current path, and a fill or stroke then consumes it, so each
 * path has to be rebuilt before it is painted again. Source colour, line width, caps and joins
 * stay set on the context afterwards.
 */
#include "Paint.h"

#include <cmath>

namespace art {

// Linear in all four channels: t = 0 gives a, t = 1 gives b. Nothing is clamped, so t outside 0 to
// 1 extrapolates.
Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The black target takes over c's alpha, so only the colour changes and not the transparency.
Color darker(Color c, double amount) { return mix(c, {0, 0, 0, c.a}, amount); }
Color lighter(Color c, double amount) { return mix(c, {1, 1, 1, c.a}, amount); }
Color withAlpha(Color c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero scale would make the matrix singular and put the context into an error state, hence the
  // minimum of 0.01.
  cairo_scale(cr, rx > 0.01 ? rx : 0.01, ry > 0.01 ? ry : 0.01);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring before the stroke keeps the outline evenly wide; the path itself survives the
  // restore.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { ellipsePath(cr, cx, cy, r, r); }

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corner arcs overlap. For 100 by 40, a
  // requested 30 becomes 20 and gives round ends.
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// xy holds x, y pairs, so 2 * points values are read. The first cairo_line_to acts as a move
// because the path is empty.
void polygonPath(cairo_t* cr, const double* xy, int points) {
  cairo_new_path(cr);
  for (int i = 0; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate. Five points give ten corners 36 degrees apart, the first
    // straight up when rotation is 0.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 0.45 * s);
  cairo_curve_to(cr, cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
  cairo_curve_to(cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
  cairo_close_path(cr);
}

void fill(cairo_t* cr, Color c) {
  setColor(cr, c);
  cairo_fill(cr);
}

void fillOutline(cairo_t* cr, Color c, double lineWidth, Color lineColor) {
  setColor(cr, c);
  if (lineWidth <= 0) {
    cairo_fill(cr);
    return;
  }
  // The path is kept for the outline, which is painted second and so covers the edge of the fill.
  cairo_fill_preserve(cr);
  stroke(cr, lineColor, lineWidth);
}

void stroke(cairo_t* cr, Color c, double lineWidth) {
  setColor(cr, c);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillVertical(cairo_t* cr, double y0, Color top, double y1, Color bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this only gives up the local one.
  cairo_pattern_destroy(p);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Color c, double lineWidth) {
  ellipsePath(cr, cx, cy, rx, ry);
  fillOutline(cr, c, lineWidth);
}

void circle(cairo_t* cr, double cx, double cy, double r, Color c, double lineWidth) {
  ellipse(cr, cx, cy, r, r, c, lineWidth);
}

void rotatedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Color c, double lineWidth) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  ellipsePath(cr, 0, 0, rx, ry);
  cairo_restore(cr);
  fillOutline(cr, c, lineWidth);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  stroke(cr, c, width);
}

void curve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
           Color c, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
  stroke(cr, c, width);
}

double Random::next() {
  // The multiplication wraps modulo 2^64 by the rules of unsigned arithmetic, the same on each
  // platform. The top 53 bits fit a double exactly, so the result stays below 1.
  m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
}

Placed::Placed(cairo_t* cr, double x, double y, double s, bool mirror) : m_cr(cr) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Mirroring negates x only, so the drawing flips about the vertical line through the given x.
  cairo_scale(cr, mirror ? -s : s, s);
}

Placed::~Placed() { cairo_restore(m_cr); }

}  // namespace art

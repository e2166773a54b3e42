#pragma once
// Drawing vocabulary shared by every picture: colours, outlined shapes and a small
// deterministic random source. Everything draws on a cairo context in design pixels.
#include <cairo.h>

#include <cstdint>

namespace art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color rgb(std::uint32_t hex, double alpha = 1.0) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}
Color mix(Color a, Color b, double t);
Color darker(Color c, double amount = 0.25);
Color lighter(Color c, double amount = 0.35);
Color withAlpha(Color c, double alpha);

// The outline colour of every cartoon: a warm dark brown reads softer than black.
inline constexpr Color INK = rgb(0x3B2A20);
inline constexpr Color WHITE = rgb(0xFFFFFF);

void setColor(cairo_t* cr, Color c);

// Paths (the current path is replaced).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const double* xy, int points);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Filling the current path.
void fill(cairo_t* cr, Color c);                                     // consumes the path
void fillOutline(cairo_t* cr, Color c, double lineWidth, Color line = INK);  // consumes the path
void stroke(cairo_t* cr, Color c, double lineWidth);                 // round caps and joins
void fillVertical(cairo_t* cr, double y0, Color top, double y1, Color bottom);  // consumes the path

// Outlined shapes in one call.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Color c, double line = 5);
void circle(cairo_t* cr, double cx, double cy, double r, Color c, double line = 5);
void rotatedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Color c, double line = 5);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double width);
void curve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
           Color c, double width);

// A repeatable random source: the pictures must come out byte for byte the same each run,
// whatever the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  double next();                              // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }
  int pick(int count) { return static_cast<int>(next() * count); }

 private:
  std::uint64_t m_state;
};

// Saves the context, moves the origin to (x, y) and scales by s; restores on destruction.
class Placed {
 public:
  Placed(cairo_t* cr, double x, double y, double s = 1, bool mirror = false);
  ~Placed();
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;

 private:
  cairo_t* m_cr;
};

}  // namespace art

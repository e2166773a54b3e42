#pragma once
// Small cairo helpers for flat cartoon art: colours, shapes as paths, and filling a path with
// a dark outline. Everything is drawn in the caller's current user space.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace bundlegen::paint {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(std::uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

inline constexpr Rgb kInk = rgb(0x3A2630);  // every outline: a warm near-black
inline constexpr Rgb kWhite = rgb(0xFFFFFF);
inline constexpr Rgb kBlack = rgb(0x2B2B33);
inline constexpr Rgb kPink = rgb(0xFF8FA8);
inline constexpr Rgb kMouthRed = rgb(0xB8283C);

void setColor(cairo_t* cr, Rgb c, double alpha = 1);

// Paths (cairo_new_sub_path first, so shapes never join).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// Fills the current path and strokes it with the outline colour; clears the path.
void fillOutlined(cairo_t* cr, Rgb fill, double lineWidth = 4);
// Fills without outline; clears the path.
void fillPlain(cairo_t* cr, Rgb fill, double alpha = 1);
// Strokes the current path with round caps; clears the path.
void stroke(cairo_t* cr, Rgb color, double lineWidth);

// Shared faces: a pair of open eyes (white, outlined) centred d apart, the pupils, closed eyes.
void eyeWhites(cairo_t* cr, double cx, double cy, double d, double r);
void pupils(cairo_t* cr, double cx, double cy, double d, double r);
void closedEyes(cairo_t* cr, double cx, double cy, double d, double r);
void smile(cairo_t* cr, double cx, double cy, double w);
void openMouth(cairo_t* cr, double cx, double cy, double w);

}  // namespace bundlegen::paint

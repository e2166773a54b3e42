#pragma once
// Pieces of scenery that the backdrops are built from: skies, sun and moon, clouds, hills,
// meadows, flowers, trees, fences, houses, water and rooms. Sizes in design pixels.
#include <cairo.h>

#include "Paint.h"

namespace art {

void fillRect(cairo_t* cr, double x0, double y0, double x1, double y1, Color c);
void skyGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Color top, Color bottom);
void sun(cairo_t* cr, double cx, double cy, double r, bool face = true);
void moon(cairo_t* cr, double cx, double cy, double r);
void stars(cairo_t* cr, Random& rnd, double x0, double y0, double x1, double y1, int count);
void cloud(cairo_t* cr, double cx, double cy, double width, Color c = WHITE);
// A band of rolling hills whose crest runs around y; filled down to bottom.
void hills(cairo_t* cr, double x0, double x1, double y, double bottom, double amplitude, double phase, Color c);
void grassTufts(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count, Color c);
void flowerHead(cairo_t* cr, double cx, double cy, double r, Color petals, Color centre = rgb(0xFFD23F));
void stemFlower(cairo_t* cr, double x, double groundY, double height, double r, Color petals);
void flowerMeadow(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count, double size);
void tree(cairo_t* cr, double x, double groundY, double trunkHeight, double crownRadius, Color leaves = rgb(0x5DBB46));
void bush(cairo_t* cr, double cx, double groundY, double width, Color c = rgb(0x4FAE3C));
void fence(cairo_t* cr, double x0, double x1, double groundY, double height, Color c = rgb(0xF4E1C1));
void house(cairo_t* cr, double x, double groundY, double width, double height, Color wall, Color roof,
           double chimneyX = -1);
void barn(cairo_t* cr, double cx, double groundY, double width, double height);
void pond(cairo_t* cr, double cx, double cy, double rx, double ry);
void lilyPad(cairo_t* cr, double cx, double cy, double r, bool flower);
void reeds(cairo_t* cr, double x, double groundY, double height);
void rock(cairo_t* cr, double cx, double cy, double rx, double ry, Color c = rgb(0xA9A9B8));
void seaweed(cairo_t* cr, double x, double bottomY, double height, Color c);
void bubbles(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int count);
void spiderWeb(cairo_t* cr, double cx, double cy, double r, Color c = rgb(0xFFFFFF, 0.85));
// A room: patterned wallpaper above floorY, floorboards below.
void room(cairo_t* cr, double x0, double y0, double x1, double y1, double floorY, Color wall, Color pattern,
          Color floor);
void window(cairo_t* cr, double x, double y, double w, double h, bool night);
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Color c);
void picture(cairo_t* cr, double x, double y, double w, double h, Color frame);

}  // namespace art

#pragma once
// The still things of the scenes that a child taps: an alarm clock where tapping wakes the
// animal, a signpost or an arch where it leaves, the shelves and the fish's food tin the
// animated foods and brushes stand on. Each draws about its given place in design pixels.
#include <cairo.h>

namespace art {

// How an alarm clock is held up: on a little shelf, on a post down to the ground, or on a
// string from the top of the picture.
enum class Hold { Shelf, Post, String };

void alarmClock(cairo_t* cr, double cx, double cy, double r, Hold hold, double groundY = 0);
// A wooden signpost whose arrow points left or right.
void signpost(cairo_t* cr, double cx, double groundY, double height, bool pointsLeft);
// A plank on two brackets whose top runs from x0 to x1 at y.
void shelf(cairo_t* cr, double x0, double x1, double y);
// A stone arch the fish swim away through.
void stoneArch(cairo_t* cr, double cx, double bottomY, double width, double height);
// A shaker of fish food standing on its base.
void foodTin(cairo_t* cr, double cx, double bottomY, double height);

}  // namespace art

#pragma once
// The cast: one flat cartoon per animal, friendly faces with big eyes, drawn in a 200 × 200
// box around the origin (feet near y = 90), then placed and scaled by the caller.
#include <cairo.h>

namespace art {

enum class Animal {
  Bee, Butterfly, Caterpillar, Cat, Cow, Dog, Dragonfly, Fish, Frog, Hamster, Ladybug, Mouse, Pecker, Pig, Rabbit,
  Sheep, Spider,
};

struct Pose {
  bool asleep = false;
  bool mirror = false;  // faces right instead of left
};

// Draws the animal centred on (cx, cy), size design pixels wide (its 200-unit box scaled).
void drawAnimal(cairo_t* cr, Animal animal, double cx, double cy, double size, Pose pose = {});

// "Z z z" rising to the upper right of (x, y), the sign of a sleeping animal.
void drawSnore(cairo_t* cr, double x, double y, double size);

// Eyes and cheeks shared by the cartoons and the toy mouse of the loading screen.
void drawEye(cairo_t* cr, double x, double y, double r, bool closed);
void drawCheek(cairo_t* cr, double x, double y, double r);

}  // namespace art

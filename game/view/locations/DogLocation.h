#pragma once
// The dog's scene on the base rules: its necessary actions are waking and its two meals; the
// ability clip (a cat comes to the dog) repeats on the base timer until the walk.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class DogLocation : public AnimalLocation {
 public:
  explicit DogLocation(LocationParams params);
};

}  // namespace game

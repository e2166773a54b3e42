#pragma once
// The shared frame clock as the game reaches it: the engine's clock once the view root has
// set it, else a clock of its own (tests advance that one by hand). Animations, tweens and
// delayed calls of the game all run on it, so they stand still while the engine is stopped.
#include "engine/clock/FrameClock.h"

namespace game {

class AppClock {
 public:
  static engine::FrameClock& clock();
  static void use(engine::FrameClock* engineClock);  // nullptr: back to the game's own clock
  static void reset();                                // tests: the own clock, emptied
};

}  // namespace game

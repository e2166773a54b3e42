/*
 * Handles the taps on the two animals and leaves the other types to the base.
 */
#include "game/view/locations/PigCowLocation.h"

#include "game/GameConst.h"

namespace game {

void PigCowLocation::animalSleepingStatesHandler(const std::string& type) {
  // A pig tap that comes at a busy moment is dropped, not passed on to the base.
  if (type == ANIMAL_PIG) {
    if (isIdleOrSleepStateActive()) play(SLEEP_TAP_PIG);
    return;
  }
  AnimalLocation::animalSleepingStatesHandler(type);
}

void PigCowLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL || type == ANIMAL_PIG) {
    if (isIdleOrSleepStateActive() || isAbilityToWalkStateActive())
      play(type == ANIMAL_PIG ? IDLE_TAP_PIG : GameConst::IDLE_TAP);
    return;
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

}  // namespace game

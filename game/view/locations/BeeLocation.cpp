/*
 * Adds the idle-tap reaction to the states that refuse taps and lets the bee walk without an
 * ability clip.
 */
#include "game/view/locations/BeeLocation.h"

#include "game/GameConst.h"

namespace game {

bool BeeLocation::isIdleOrSleepStateActive() const {
  return state() != GameConst::IDLE_TAP && AnimalLocation::isIdleOrSleepStateActive();
}

void BeeLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) {
    // Either state is enough, so the bee also reacts while it is able to walk.
    if (isIdleOrSleepStateActive() || isAbilityToWalkStateActive()) play(GameConst::IDLE_TAP);
    return;
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

void BeeLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

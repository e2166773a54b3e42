#include "game/view/locations/FrogLocation.h"

#include "game/GameConst.h"

namespace game {

FrogLocation::FrogLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::IDLE_TAP, GameConst::EATING});
}

void FrogLocation::animalSleepingStatesHandler(const std::string& type) {
  if (type == GameConst::FOOD) return;
  AnimalLocation::animalSleepingStatesHandler(type);
}

void FrogLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

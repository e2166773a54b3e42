#include "game/view/locations/BeeLocation.h"

#include "game/GameConst.h"

namespace game {

BeeLocation::BeeLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP});
}

void BeeLocation::onLoadedBundle() {
  addAnimalAnimation(m_params.animationDataName);
  addHelpParticles();
  callReady();
}

bool BeeLocation::isIdleOrSleepStateActive() const {
  return m_state != GameConst::IDLE_TAP && AnimalLocation::isIdleOrSleepStateActive();
}

void BeeLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) {
    if (isIdleOrSleepStateActive() || isAbilityToWalkStateActive()) play(GameConst::IDLE_TAP);
    return;
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

void BeeLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

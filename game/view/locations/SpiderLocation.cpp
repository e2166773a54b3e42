#include "game/view/locations/SpiderLocation.h"

#include "game/GameConst.h"

namespace game {

SpiderLocation::SpiderLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions(
      {GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING, GameConst::THIRD_EATING, FOURTH_EATING});
}

bool SpiderLocation::isCloudZone(const std::string& type) {
  return type == GameConst::FOOD || type == GameConst::SECOND_FOOD || type == GameConst::THIRD_FOOD ||
         type == FOURTH_FOOD;
}

void SpiderLocation::animalSleepingStatesHandler(const std::string& type) {
  if (!isCloudZone(type)) AnimalLocation::animalSleepingStatesHandler(type);
}

void SpiderLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isCloudZone(type)) AnimalLocation::animalActiveStatesHandler(type);
}

void SpiderLocation::onAbilityToWalkRepeated() {
  dropAbilityToWalkTimeout();
  m_isAbilityToWalkTimeoutActivated = true;  // never armed again
}

}  // namespace game

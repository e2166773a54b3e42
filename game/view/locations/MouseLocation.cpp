#include "game/view/locations/MouseLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"

namespace game {

MouseLocation::MouseLocation(LocationParams params)
    : VisitedLocation(std::move(params)), m_foodTypes{GameConst::FOOD, GameConst::SECOND_FOOD} {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING});
}

// Bottom to top: the visiting cat, the mouse, the fun object, the hint.
void MouseLocation::onLoadedBundle() {
  if (!addVisitorAndAnimal()) return;
  addFunAnimation(m_params.animationDataName);
  addHelpParticles();
  callReady();
}

void MouseLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  onTouchedWithExtendedZones(type);
}

std::string MouseLocation::extendedZoneType(const std::string&) {
  return MathMethods::randomChoice(m_foodTypes);
}

void MouseLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) {
    if (acceptsTaps()) play(GameConst::IDLE_TAP);
    return;
  }
  VisitedLocation::animalActiveStatesHandler(type);
}

}  // namespace game

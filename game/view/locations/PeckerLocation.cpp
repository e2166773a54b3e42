/*
 * Adds the bird and its hint, and turns a tap on the extended food zone into one of the food
 * names.
 */
#include "game/view/locations/PeckerLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"

namespace game {

PeckerLocation::PeckerLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING, GameConst::THIRD_EATING});
}

void PeckerLocation::onLoadedBundle() {
  addAnimalAnimation(m_params.animationDataName);
  addHelpParticles();
  callReady();
}

void PeckerLocation::onTouched(const std::string& type) { onTouchedWithExtendedZones(type); }

std::string PeckerLocation::extendedZoneType(const std::string&) {
  // The zone's plain type is ignored: a tap may count as "secondFood" whichever zone sent it.
  return MathMethods::randomChoice(m_foodTypes);
}

}  // namespace game

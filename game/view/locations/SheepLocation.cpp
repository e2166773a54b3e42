/*
 * Routes taps through the inherited extended-zone handling and supplies its type hook, which draws
 * afresh on each call, so repeated second-food taps may give different meals.
 */
#include "game/view/locations/SheepLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"

namespace game {

SheepLocation::SheepLocation(LocationParams params) : AnimalLocation(std::move(params)) {}

void SheepLocation::onTouched(const std::string& type) { onTouchedWithExtendedZones(type); }

std::string SheepLocation::extendedZoneType(const std::string& plainType) {
  if (plainType != GameConst::SECOND_FOOD) return plainType;
  return MathMethods::randomChoice(m_foodTypes);
}

}  // namespace game

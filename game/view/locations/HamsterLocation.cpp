#include "game/view/locations/HamsterLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Utils.h"

namespace game {

HamsterLocation::HamsterLocation(LocationParams params)
    : VisitedLocation(std::move(params)),
      m_foodTypes{GameConst::FOOD, GameConst::SECOND_FOOD, GameConst::THIRD_FOOD} {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING, GameConst::CARE,
                       GameConst::PLAY, GameConst::THIRD_EATING});
}

// Bottom to top: the visiting cat, the hamster, the fun object, the carrot, the hint.
void HamsterLocation::onLoadedBundle() {
  if (!addVisitorAndAnimal()) return;
  addFunAnimation(m_params.animationDataName);
  if (isRemoved()) return;  // torn down in the fun object's first step: the bundle is gone
  m_carrotFunAnimation = makeSceneAnimation();
  addChild(m_carrotFunAnimation);
  m_carrotFunAnimation->playScenario(FUN_CARROT_DEFAULT);
  if (isRemoved()) return;
  addHelpParticles();
  callReady();
}

void HamsterLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  if (type == FUN_CARROT && m_carrotFunAnimation) {
    m_carrotFunAnimation->playScenario(FUN_CARROT_PLAY);
    if (isRemoved()) return;
  }
  onTouchedWithExtendedZones(type);
}

std::string HamsterLocation::extendedZoneType(const std::string&) {
  return MathMethods::randomChoice(m_foodTypes);
}

void HamsterLocation::removeAll() {
  Utils::releaseDisplayObject(m_carrotFunAnimation);
  VisitedLocation::removeAll();
}

}  // namespace game

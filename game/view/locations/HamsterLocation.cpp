#include "game/view/locations/HamsterLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Utils.h"

namespace game {

// Bottom to top: the visiting cat, the hamster, the fun object, the carrot, the hint.
void HamsterLocation::onLoadedBundle() {
  if (!addVisitorAndAnimal()) return;
  addFunAnimation();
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
  VisitedLocation::onTouched(type);
}

void HamsterLocation::removeAll() {
  Utils::releaseDisplayObject(m_carrotFunAnimation);
  VisitedLocation::removeAll();
}

}  // namespace game

#include "game/utils/Utils.h"
#include "game/view/locations/CatLocation.h"

#include "game/GameConst.h"

namespace game {

CatLocation::CatLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  m_mouse = addStillImage(MOUSE_IMG, MOUSE_X, MOUSE_Y);  // added first, so below everything built later
}

void CatLocation::onLoadedBundle() {
  addFunAnimation(m_params.animationDataName);
  addAnimalAnimation(m_params.animationDataName);
  addHelpParticles();
  callReady();
}

void CatLocation::onTouched(const std::string& type) { onTouchedWithExtendedZones(type); }

void CatLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  if (name == GameConst::ABILITY_TO_WALK) {
    dropAbilityToWalkTimeout();
    m_isAbilityToWalkTimeoutActivated = true;  // the clip plays once
    m_animalAnimation->setOnCurrentAnimationCompleted(whileStanding([this](const std::string& key) {
      if (key == GameConst::ABILITY_TO_WALK && m_mouse) m_mouse->setVisible(true);
    }));
  } else if (name == GameConst::WALK && m_mouse) {
    m_mouse->setVisible(false);
  }
  AnimalLocation::onCurrentAnimationChangedHandler(name);
}

void CatLocation::removeAll() {
  Utils::releaseDisplayObject(m_mouse);
  AnimalLocation::removeAll();
}

}  // namespace game

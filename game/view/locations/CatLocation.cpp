/*
 * Ties the mouse image to the cat's clips: the end of the ability clip shows it and the start of
 * the walk hides it. The base still handles each clip change afterwards.
 */
#include "game/utils/Utils.h"
#include "game/view/locations/CatLocation.h"

#include "game/GameConst.h"

namespace game {

CatLocation::CatLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  m_mouse = addStillImage(MOUSE_IMG, MOUSE_X, MOUSE_Y);  // added first, so below everything built later
}

void CatLocation::onLoadedBundle() {
  addFunAnimation();
  addAnimalAnimation();
  addHelpParticles();
  callReady();
}

void CatLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  if (name == GameConst::ABILITY_TO_WALK) {
    whenAnimalClipEnds(GameConst::ABILITY_TO_WALK, [this] {
      // The clip's end comes later than this call, so the image is tested again.
      if (m_mouse) m_mouse->setVisible(true);
    });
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

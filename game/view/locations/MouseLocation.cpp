#include "game/view/locations/MouseLocation.h"

#include "game/GameConst.h"
#include "game/tools/MathMethods.h"

namespace game {

// Bottom to top: the visiting cat, the mouse, the fun object, the hint.
void MouseLocation::onLoadedBundle() {
  if (!addVisitorAndAnimal()) return;
  addFunAnimation();
  addHelpParticles();
  callReady();
}

void MouseLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) {
    if (acceptsTaps()) play(GameConst::IDLE_TAP);
    return;
  }
  VisitedLocation::animalActiveStatesHandler(type);
}

}  // namespace game

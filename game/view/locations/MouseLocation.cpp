#include "game/view/locations/MouseLocation.h"

#include "game/GameConst.h"

namespace game {

MouseLocation::MouseLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING});
}

void MouseLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

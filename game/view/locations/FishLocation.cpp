#include "game/view/locations/FishLocation.h"

#include "game/GameConst.h"

namespace game {

FishLocation::FishLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::IDLE_TAP, SECOND_IDLE_TAP, THIRD_IDLE_TAP});
}

void FishLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

#include "game/view/locations/HamsterLocation.h"

#include "game/GameConst.h"

namespace game {

HamsterLocation::HamsterLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING, GameConst::CARE,
                       GameConst::PLAY, GameConst::THIRD_EATING});
}

void HamsterLocation::onAbilityToWalkRepeated() { allowWalkWithoutAbilityClip(); }

}  // namespace game

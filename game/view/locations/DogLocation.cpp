#include "game/view/locations/DogLocation.h"

#include "game/GameConst.h"

namespace game {

DogLocation::DogLocation(LocationParams params) : AnimalLocation(std::move(params)) {
  setNecessaryActions({GameConst::WAKE_UP, GameConst::EATING, GameConst::SECOND_EATING});
}

}  // namespace game

#pragma once
// The hamster's scene on the base rules, with its own necessary actions. Its data's
// "abilityToWalk" scenarios belong to a visiting cat, never to the hamster itself: when the
// ability timer is due the walk is allowed without an ability clip of the hamster's own.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class HamsterLocation : public AnimalLocation {
 public:
  explicit HamsterLocation(LocationParams params);

 protected:
  void onAbilityToWalkRepeated() override;
};

}  // namespace game

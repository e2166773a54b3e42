#pragma once
// The mouse's scene on the base rules, with its own necessary actions. Its data's
// "abilityToWalk" scenarios belong to a visiting cat, never to the mouse itself: when the
// ability timer is due the walk is allowed without an ability clip of the mouse's own.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class MouseLocation : public AnimalLocation {
 public:
  explicit MouseLocation(LocationParams params);

 protected:
  void onAbilityToWalkRepeated() override;
};

}  // namespace game

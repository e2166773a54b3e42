#pragma once
// The fish's scene on the base rules, with its own necessary actions. Its data's
// "abilityToWalk" scenarios belong to a visiting cat, never to the fish itself: when the
// ability timer is due the walk is allowed without an ability clip of the fish's own.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class FishLocation : public AnimalLocation {
 public:
  explicit FishLocation(LocationParams params);

 protected:
  void onAbilityToWalkRepeated() override;

 private:
  static constexpr const char* SECOND_IDLE_TAP = "secondIdleTap";
  static constexpr const char* THIRD_IDLE_TAP = "thirdIdleTap";
};

}  // namespace game

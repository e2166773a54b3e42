#pragma once
// The frog's scene on the base rules, with its own necessary actions. Asleep, a tap on the food
// does nothing (the frog has no reaction to it). Its data's "abilityToWalk" scenarios belong to
// a visiting stork: when the ability timer is due the walk is allowed without a frog clip.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class FrogLocation : public AnimalLocation {
 public:
  explicit FrogLocation(LocationParams params);

 protected:
  void animalSleepingStatesHandler(const std::string& type) override;
  void onAbilityToWalkRepeated() override;
};

}  // namespace game

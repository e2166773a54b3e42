#pragma once
// The bee's scene: the bee alone with its hint. Waking is the one necessary action; the bee has
// no ability clip, so it may walk 5000 ms after its wake-up step starts. While its idle-tap
// reaction waits or plays every tap is refused.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class BeeLocation : public AnimalLocation {
 public:
  using AnimalLocation::AnimalLocation;

 protected:
  void animalActiveStatesHandler(const std::string& type) override;
  void onAbilityToWalkRepeated() override;
  bool isIdleOrSleepStateActive() const override;
};

}  // namespace game

#pragma once
// The spider's scene on the base rules, with its own necessary actions. Its meals are clouds of
// the sky, whose scenarios in the data are not the spider's own: taps on the four food zones
// leave the spider alone. It has no ability clip.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class SpiderLocation : public AnimalLocation {
 public:
  explicit SpiderLocation(LocationParams params);

 protected:
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onAbilityToWalkRepeated() override;

 private:
  static constexpr const char* FOURTH_FOOD = "fourthFood";
  static constexpr const char* FOURTH_EATING = "fourthEating";

  static bool isCloudZone(const std::string& type);
};

}  // namespace game

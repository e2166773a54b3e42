#pragma once
// The butterfly's scene: its fun object, the shovel, the butterfly and the water image, bottom
// to top, under the hint. The first feeding ends in the ability clip ("abilityToWalk2"), after
// which water shows on the second food and a tap there sends the butterfly off. The ability
// timer is never armed.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class ButterflyLocation : public AnimalLocation {
 public:
  using AnimalLocation::AnimalLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;

  // Read-outs for tests.
  ScenarioAnimation* funShovelAnimation() const { return m_funShovelAnimation.get(); }
  engine::Image* waterCap() const { return m_waterCap.get(); }
  bool isWater() const { return m_isWater; }

 protected:
  void onLoadedBundle() override;
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onCurrentAnimationChangedHandler(const std::string& name) override;
  void setAbilityToWalkAnimationTimeout() override;

 private:
  static constexpr const char* ABILITY_TO_WALK_BUTTERFLY = "abilityToWalk2";
  static constexpr const char* EATING_WITH_ABILITY = "eatingWithAbility";
  static constexpr const char* FUN_SHOVEL = "funShovel";
  static constexpr const char* FUN_SHOVEL_DEFAULT = "funShovelDefault";
  static constexpr const char* FUN_SHOVEL_PLAY = "funShovelPlay";
  static constexpr const char* WATER_CAP = "waterCap";
  static constexpr double WATER_X = 474;
  static constexpr double WATER_Y = 703;

  ScenarioAnimationPtr m_funShovelAnimation;
  engine::ImagePtr m_waterCap;
  bool m_isWater = false;  // the first feeding has been requested
};

}  // namespace game

#pragma once
// The spider's scene. Its meals are four clouds of the sky, lowest in the scene, each a player
// of its own on the scene's data and bundle whose step starts reach the host. Awake, the clouds
// take taps only once the first tap on the spider has brought the butterfly; each cloud then
// turns to sun once, and its meal counts when that clip has played through. After the fourth,
// the host's "walk" tap sends the spider off: it has no walk zone and no ability clip.
#include <array>

#include "game/view/locations/AnimalLocation.h"

namespace game {

class SpiderLocation : public AnimalLocation {
 public:
  static constexpr std::size_t CLOUD_COUNT = 4;

  using AnimalLocation::AnimalLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;

  // Read-outs for tests.
  ScenarioAnimation* cloudAnimation(std::size_t index) const { return m_clouds.at(index).animation.get(); }
  ScenarioAnimation* butterflyAnimation() const { return m_butterflyAnimation.get(); }
  bool isIdleTapPlayed() const { return m_isIdleTapPlayed; }
  bool isPlayingCloud() const { return m_isPlayingCloud; }

 protected:
  void onLoadedBundle() override;
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onAbilityToWalkRepeated() override;
  void onCurrentAnimationChangedHandler(const std::string& name) override;
  void showHelpActions() override;
  std::string helpSpotType(const std::string& action) const override;
  bool isIdleOrSleepStateActive() const override;

 private:
  static constexpr const char* FOOD_IDLE = "foodIdle";
  static constexpr const char* SECOND_FOOD_IDLE = "secondFoodIdle";
  static constexpr const char* THIRD_FOOD_IDLE = "thirdFoodIdle";
  static constexpr const char* FOURTH_FOOD_IDLE = "fourthFoodIdle";
  static constexpr const char* FOURTH_FOOD = "fourthFood";
  static constexpr const char* FOURTH_FOOD_TAP = "fourthFoodTap";
  static constexpr const char* FOURTH_EATING = "fourthEating";
  static constexpr const char* IDLE_SECOND_TAP = "idleSecondTap";
  static constexpr const char* IDLE_TAP_2 = "idleTap2";

  // What each cloud plays: at rest, tapped while the spider sleeps, turning to sun (its meal).
  struct CloudScenarios {
    const char* zone;
    const char* rest;
    const char* tapReaction;
    const char* sunReaction;
  };
  static const std::array<CloudScenarios, CLOUD_COUNT> CLOUDS;

  struct Cloud {
    ScenarioAnimationPtr animation;
    bool isPlayed = false;  // sent to its sun reaction
  };

  // The cloud of a zone type, or CLOUD_COUNT for any other type.
  static std::size_t cloudOf(const std::string& zone);
  void addCloudsAnimations();
  void addButterflyAnimation();
  void startSunReaction(std::size_t index);
  void onCloudAnimationCompleted(const std::string& name);
  void onTappedCompleted();

  std::array<Cloud, CLOUD_COUNT> m_clouds;
  ScenarioAnimationPtr m_butterflyAnimation;  // plays nothing until it emerges; reports to nobody
  bool m_isIdleTapPlayed = false;
  bool m_isPlayingCloud = false;                  // a sun clip plays: taps wait for its end
};

}  // namespace game

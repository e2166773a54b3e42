#pragma once
// A scene that a second animal visits (a cat at the mouse's, the fish's and the hamster's, a
// stork at the frog's). The visitor's player runs on the scene's own data and bundle and shows
// nothing until it arrives, once, a while after the last necessary action; an accepted walk tap
// sends it away, and the end of that clip requests the host animal's walk, whose end finishes
// the visit. The host itself never plays "abilityToWalk". The visitor's step starts reach the
// host's hook but touch neither the state nor the necessary actions. A data file without the
// visitor's scenarios leaves the walk refused: the back button still leads out.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class VisitedLocation : public AnimalLocation {
 public:
  static constexpr const char* ABILITY_TO_WALK_START_LOOP = "abilityToWalkStartLoop";
  static constexpr const char* ABILITY_TO_WALK_STOP = "abilityToWalkStop";

  using AnimalLocation::AnimalLocation;

  void removeAll() override;

  // Read-outs for tests.
  ScenarioAnimation* visitorAnimation() const { return m_visitorAnimation.get(); }
  bool isWalkPlaying() const { return m_isWalkPlaying; }

 protected:
  // Builds the visitor's player, nothing started, on top of what the scene holds so far.
  void addVisitorAnimation();
  // The visitor, then the host animal above it; false when a host hook tore the scene down
  // during the animal's first step start.
  bool addVisitorAndAnimal();
  // The visitor arrives (once) instead of the host repeating an ability clip.
  void onAbilityToWalkRepeated() override;
  // The walk tap sends the visitor away; every other type goes to the base.
  void animalActiveStatesHandler(const std::string& type) override;
  virtual void onVisitorAnimationChanged(const std::string& key);
  // Each end of one of the visitor's clips after the walk tap.
  virtual void onFinishedVisitorAnimation(const std::string& key);

 private:
  ScenarioAnimationPtr m_visitorAnimation;
  bool m_isWalkPlaying = false;
};

}  // namespace game

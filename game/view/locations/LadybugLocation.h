#pragma once
// The ladybug's scene: the ladybug alone with its hint. Its first tap plays "idleTap", every
// later one "idleSecondTap", which leads straight into the ability clip (the second ladybug
// comes) and the idle loop with both. From the end of that clip on only walk taps count.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class LadybugLocation : public AnimalLocation {
 public:
  using AnimalLocation::AnimalLocation;

  // Read-outs for tests.
  bool isIdleTapPlayed() const { return m_isIdleTapPlayed; }
  bool isAnimationsWithLadybugNeeded() const { return m_isAnimationsWithLadybugNeeded; }

 protected:
  void animalActiveStatesHandler(const std::string& type) override;
  void onCurrentAnimationChangedHandler(const std::string& name) override;
  HelpSpotPtr getHelpObjectParams(const std::string& name) override;
  bool isIdleOrSleepStateActive() const override;

 private:
  static constexpr const char* IDLE_SECOND_TAP = "idleSecondTap";

  bool m_isIdleTapPlayed = false;
  bool m_isAnimationsWithLadybugNeeded = false;  // the second ladybug has come
};

}  // namespace game

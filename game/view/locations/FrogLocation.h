#pragma once
// The frog's scene, which a stork visits once the frog may walk. Bottom to top: the bubble
// (the fun object), the stork, the frog. Awake, the first tap on the frog brings a mosquito,
// which a food or wake tap then lets the frog eat, once; the bubble takes a tap only while it
// rests. The host hears "abilityToWalkStop" both when the stork's exit starts and when it ends.
// The hints follow the frog's one road (wake, tap the frog, the food, the walk).
#include "game/view/locations/VisitedLocation.h"

namespace game {

class FrogLocation : public VisitedLocation {
 public:
  static constexpr std::uint32_t FUN_RESTART_TIMEOUT = 4000;

  using VisitedLocation::VisitedLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;

  // Read-outs for tests.
  ScenarioAnimation* storkAnimation() const { return visitorAnimation(); }
  bool isFunIdle() const { return m_isFunIdle; }
  bool isFrogTapped() const { return m_isFrogTapped; }
  bool isFoodEaten() const { return m_isFoodEaten; }

 protected:
  void onLoadedBundle() override;
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onFinishedVisitorAnimation(const std::string& key) override;
  void showHelpActions() override;
  bool isIdleOrSleepStateActive() const override;

 private:
  static constexpr const char* IDLE_TAP_2 = "idleTap2";
  static constexpr const char* FUN_START = "funStart";
  static constexpr const char* FUN_TAP = "funTap";

  void startFunAnimation();

  bool m_isFrogTapped = false;
  bool m_isFoodEaten = false;
  bool m_isFunIdle = false;
};

}  // namespace game

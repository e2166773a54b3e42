#pragma once
// The fish's scene: three fish, a clock and the fun object, which a cat visits once the fish
// may walk. Awake, each fish alternates between its two tap reactions, starting with the
// first; only the first of each is a necessary action. While any fish's awake reaction plays,
// every tap but the fun object's is refused; asleep, the second and third fish's reactions
// refuse taps too, while the first's does not. The clock plays on its own and takes no taps.
// The hint leaves as soon as the cat is sent away.
#include "game/view/locations/VisitedLocation.h"

namespace game {

class FishLocation : public VisitedLocation {
 public:
  using VisitedLocation::VisitedLocation;

  void removeAll() override;

  ScenarioAnimation* clockAnimation() const { return m_clockFunAnimation.get(); }

 protected:
  void onLoadedBundle() override;
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onVisitorAnimationChanged(const std::string& key) override;
  std::string helpSpotType(const std::string& action) const override;
  bool isIdleOrSleepStateActive() const override;

 private:
  static constexpr const char* SECOND_ANIMAL = "secondAnimal";
  static constexpr const char* THIRD_ANIMAL = "thirdAnimal";
  static constexpr const char* IDLE_TAP_2 = "idleTap2";
  static constexpr const char* SECOND_IDLE_TAP = "secondIdleTap";
  static constexpr const char* SECOND_IDLE_TAP_2 = "secondIdleTap2";
  static constexpr const char* THIRD_IDLE_TAP = "thirdIdleTap";
  static constexpr const char* THIRD_IDLE_TAP_2 = "thirdIdleTap2";
  static constexpr const char* SECOND_SLEEP_TAP = "secondSleepTap";
  static constexpr const char* THIRD_SLEEP_TAP = "thirdSleepTap";
  static constexpr const char* CLOCK_FUN = "clockFun";

  // One fish: its zone, what it plays asleep, its two awake reactions and whose turn is next.
  struct Fish {
    const char* zone;
    const char* sleepTap;
    const char* idleTap;
    const char* idleTap2;
    bool FishLocation::*isIdleTapEven;
  };
  static const Fish FISHES[3];

  void addFunClockAnimation();

  bool m_isIdleTapEven = false;
  bool m_isSecondIdleTapEven = false;
  bool m_isThirdIdleTapEven = false;
  ScenarioAnimationPtr m_clockFunAnimation;
};

}  // namespace game

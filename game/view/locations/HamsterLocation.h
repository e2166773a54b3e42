#pragma once
// The hamster's scene, which a cat visits once the hamster may walk. A carrot beside the fun
// object plays "funCarrotPlay" from its start on every tap, in every state. A tap on the
// larger food zone gives one of the three foods at random, one third each, and is dropped
// while the hamster sleeps. Awake, a tap on the hamster does nothing.
#include <string>
#include <vector>

#include "game/view/locations/VisitedLocation.h"

namespace game {

class HamsterLocation : public VisitedLocation {
 public:
  using VisitedLocation::VisitedLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;

  ScenarioAnimation* carrotAnimation() const { return m_carrotFunAnimation.get(); }

 protected:
  void onLoadedBundle() override;

 private:
  static constexpr const char* FUN_CARROT = "funCarrot";
  static constexpr const char* FUN_CARROT_DEFAULT = "funCarrotDefault";
  static constexpr const char* FUN_CARROT_PLAY = "funCarrotPlay";

  ScenarioAnimationPtr m_carrotFunAnimation;
};

}  // namespace game

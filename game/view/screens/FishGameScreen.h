#pragma once
// The game screen of the fish: the animal screen, with the sounds of the fish's row of the
// animal table. The second and third fish's taps speak the first fish's voice.
#include "game/view/screens/templates/FishGameScreenTemplate.h"

namespace game {

class FishGameScreen : public FishGameScreenTemplate {
 public:
  // Step keys the fish's voice aliases name.
  static constexpr const char* SECOND_IDLE_TAP = "secondIdleTap";
  static constexpr const char* THIRD_IDLE_TAP = "thirdIdleTap";

  using FishGameScreenTemplate::FishGameScreenTemplate;
};

}  // namespace game

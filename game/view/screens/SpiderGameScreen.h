#pragma once
// The game screen of the spider: the animal screen, with the sounds of the spider's row of the
// animal table. The butterfly's visit speaks after a delay.
#include "game/view/screens/templates/SpiderGameScreenTemplate.h"

namespace game {

class SpiderGameScreen : public SpiderGameScreenTemplate {
 public:
  // The step of the butterfly's visit, whose start asks for the spider's line about it.
  static constexpr const char* IDLE_TAP_2 = "idleTap2";

  using SpiderGameScreenTemplate::SpiderGameScreenTemplate;
};

}  // namespace game

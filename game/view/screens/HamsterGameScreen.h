#pragma once
// The game screen of the hamster: the animal screen, with the sounds of the hamster's row of the
// animal table.
#include "game/view/screens/templates/HamsterGameScreenTemplate.h"

namespace game {

class HamsterGameScreen : public HamsterGameScreenTemplate {
 public:
  using HamsterGameScreenTemplate::HamsterGameScreenTemplate;
};

}  // namespace game

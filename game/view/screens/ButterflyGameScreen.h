#pragma once
// The game screen of the butterfly: the animal screen, with the sounds of the butterfly's row of the
// animal table.
#include "game/view/screens/templates/ButterflyGameScreenTemplate.h"

namespace game {

class ButterflyGameScreen : public ButterflyGameScreenTemplate {
 public:
  using ButterflyGameScreenTemplate::ButterflyGameScreenTemplate;
};

}  // namespace game

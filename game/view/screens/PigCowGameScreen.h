#pragma once
// The game screen of the pig and the cow: the animal screen, with the sounds of the pig and the cow's row of the
// animal table.
#include "game/view/screens/templates/PigCowGameScreenTemplate.h"

namespace game {

class PigCowGameScreen : public PigCowGameScreenTemplate {
 public:
  using PigCowGameScreenTemplate::PigCowGameScreenTemplate;
};

}  // namespace game

#pragma once
// The game screen of the frog: the animal screen, with the sounds of the frog's row of the
// animal table.
#include "game/view/screens/templates/FrogGameScreenTemplate.h"

namespace game {

class FrogGameScreen : public FrogGameScreenTemplate {
 public:
  using FrogGameScreenTemplate::FrogGameScreenTemplate;
};

}  // namespace game

#pragma once
// The game screen of the bee: the animal screen, with the sounds of the bee's row of the
// animal table.
#include "game/view/screens/templates/BeeGameScreenTemplate.h"

namespace game {

class BeeGameScreen : public BeeGameScreenTemplate {
 public:
  using BeeGameScreenTemplate::BeeGameScreenTemplate;
};

}  // namespace game

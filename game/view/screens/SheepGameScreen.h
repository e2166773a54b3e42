#pragma once
// The game screen of the sheep: the animal screen, with the sounds of the sheep's row of the
// animal table.
#include "game/view/screens/templates/SheepGameScreenTemplate.h"

namespace game {

class SheepGameScreen : public SheepGameScreenTemplate {
 public:
  using SheepGameScreenTemplate::SheepGameScreenTemplate;
};

}  // namespace game

#pragma once
// The game screen of the pecker: the animal screen, with the sounds of the pecker's row of the
// animal table.
#include "game/view/screens/templates/PeckerGameScreenTemplate.h"

namespace game {

class PeckerGameScreen : public PeckerGameScreenTemplate {
 public:
  using PeckerGameScreenTemplate::PeckerGameScreenTemplate;
};

}  // namespace game

#pragma once
// The game screen of the mouse: the animal screen, with the sounds of the mouse's row of the
// animal table.
#include "game/view/screens/templates/MouseGameScreenTemplate.h"

namespace game {

class MouseGameScreen : public MouseGameScreenTemplate {
 public:
  using MouseGameScreenTemplate::MouseGameScreenTemplate;
};

}  // namespace game

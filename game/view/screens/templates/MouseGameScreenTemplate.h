#pragma once
// The elements of the mouse's game screen: the animal screen's, laid out by the mouse's row of the
// animal table. Its scene picture is centred at design point (943, 335).
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class MouseGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

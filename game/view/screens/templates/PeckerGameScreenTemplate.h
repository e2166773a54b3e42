#pragma once
// The elements of the pecker's game screen: the animal screen's, laid out by the pecker's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class PeckerGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

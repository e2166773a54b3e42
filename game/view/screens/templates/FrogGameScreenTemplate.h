#pragma once
// The elements of the frog's game screen: the animal screen's, laid out by the frog's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class FrogGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

#pragma once
// The elements of the pig and the cow's game screen: the animal screen's, laid out by the pig and the cow's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class PigCowGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

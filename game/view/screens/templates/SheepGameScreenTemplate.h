#pragma once
// The elements of the sheep's game screen: the animal screen's, laid out by the sheep's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class SheepGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

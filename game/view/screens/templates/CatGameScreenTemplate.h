#pragma once
// The elements of the cat's game screen: the animal screen's, laid out by the cat's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class CatGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

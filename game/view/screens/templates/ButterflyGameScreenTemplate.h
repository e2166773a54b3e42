#pragma once
// The elements of the butterfly's game screen: the animal screen's, laid out by the butterfly's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class ButterflyGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

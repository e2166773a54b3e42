#pragma once
// The elements of the fish's game screen: the animal screen's, laid out by the fish's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class FishGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

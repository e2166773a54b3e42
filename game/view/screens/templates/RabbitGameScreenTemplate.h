#pragma once
// The elements of the rabbit's game screen: the animal screen's, laid out by the rabbit's row of the
// animal table.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class RabbitGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

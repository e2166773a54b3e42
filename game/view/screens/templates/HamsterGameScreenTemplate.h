#pragma once
// The elements of the hamster's game screen: the animal screen's, laid out by the hamster's row of the
// animal table. Its scene picture is centred at design point (1241, 222).
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class HamsterGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

#pragma once
// The elements of the bee's game screen: the animal screen's, laid out by the bee's row of the
// animal table. Its awake backdrop fades in over the sleeping one at the first wake tap of a show.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class BeeGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

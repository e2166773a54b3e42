#pragma once
// The elements of the ladybug's game screen: the animal screen's, laid out by the ladybug's row of the
// animal table. Its awake backdrop fades in over the sleeping one at the first wake tap of a show.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class LadybugGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

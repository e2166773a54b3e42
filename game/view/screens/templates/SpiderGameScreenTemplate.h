#pragma once
// The elements of the spider's game screen: the animal screen's, laid out by the spider's row of the
// animal table. Its second scene fades in once the spider may walk; the fade's end sends the walk tap.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class SpiderGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

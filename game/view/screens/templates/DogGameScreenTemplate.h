#pragma once
// The elements of the dog's game screen: the animal screen's, laid out by the dog's row of the
// animal table. Its scene gets the sound of a blooming flower from the location-sound map.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

class DogGameScreenTemplate : public AnimalGameScreen {
 public:
  using AnimalGameScreen::AnimalGameScreen;
};

}  // namespace game

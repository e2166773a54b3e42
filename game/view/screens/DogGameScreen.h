#pragma once
// The game screen of the dog: the animal screen, with the sounds of the dog's row of the
// animal table.
#include "game/view/screens/templates/DogGameScreenTemplate.h"

namespace game {

class DogGameScreen : public DogGameScreenTemplate {
 public:
  using DogGameScreenTemplate::DogGameScreenTemplate;
};

}  // namespace game

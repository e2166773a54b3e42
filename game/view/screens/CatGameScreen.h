#pragma once
// The game screen of the cat: the animal screen, with the sounds of the cat's row of the
// animal table.
#include "game/view/screens/templates/CatGameScreenTemplate.h"

namespace game {

class CatGameScreen : public CatGameScreenTemplate {
 public:
  using CatGameScreenTemplate::CatGameScreenTemplate;
};

}  // namespace game

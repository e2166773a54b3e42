#pragma once
// The game screen of the ladybug: the animal screen, with the sounds of the ladybug's row of the
// animal table.
#include "game/view/screens/templates/LadybugGameScreenTemplate.h"

namespace game {

class LadybugGameScreen : public LadybugGameScreenTemplate {
 public:
  using LadybugGameScreenTemplate::LadybugGameScreenTemplate;
};

}  // namespace game

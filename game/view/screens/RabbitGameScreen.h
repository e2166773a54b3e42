#pragma once
// The game screen of the rabbit: the animal screen, with the sounds of the rabbit's row of the
// animal table. It gives no compliments; the start of its ability to walk speaks at once.
#include "game/view/screens/templates/RabbitGameScreenTemplate.h"

namespace game {

class RabbitGameScreen : public RabbitGameScreenTemplate {
 public:
  // The step whose start speaks the rabbit's first line about walking.
  static constexpr const char* START_ABILITY_TO_WALK = "startAbilityToWalk";

  using RabbitGameScreenTemplate::RabbitGameScreenTemplate;
};

}  // namespace game

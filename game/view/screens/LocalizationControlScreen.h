#pragma once
// The notice that the chosen language has no voice prompts, shown by the voice switch-on checks.
#include "game/view/screens/templates/LocalizationControlScreenTemplate.h"

namespace game {

class LocalizationControlScreen : public LocalizationControlScreenTemplate {
 public:
  using LocalizationControlScreenTemplate::LocalizationControlScreenTemplate;
};

}  // namespace game

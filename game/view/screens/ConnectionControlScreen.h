#pragma once
// The notice that there is no connection to the voice-prompt server: shown at start-up when a
// language's voice prompts are missing and the probe fails, and by the voice switch-on checks.
#include "game/view/screens/templates/ConnectionControlScreenTemplate.h"

namespace game {

class ConnectionControlScreen : public ConnectionControlScreenTemplate {
 public:
  using ConnectionControlScreenTemplate::ConnectionControlScreenTemplate;
};

}  // namespace game

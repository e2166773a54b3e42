#pragma once
// The record a screen sends up as the payload of the bubbling "guiEvent" when it asks for
// another screen: the gui event type, which names the screen to show, and the data that
// screen's model receives.
#include <string>

#include "game/model/screens/ScreenData.h"

namespace game {

struct GuiEvent {
  std::string type;
  ScreenData data;
};

}  // namespace game

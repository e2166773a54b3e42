#pragma once
// One kind of screen as the screen flow sees it: the key of its model, the gui event type that
// shows it, whether routing that type plays "click", and whether its model is a game screen's.
#include <string>

namespace game {

struct ScreenRoute {
  std::string modelKey;
  std::string eventType;
  bool playsClick = false;
  bool isGameScreen = false;
};

}  // namespace game

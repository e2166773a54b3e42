/*
 * Turns a screen action into its text constant, also for streams; None gives an empty string
 * rather than a null pointer.
 */
#include "game/model/screens/ScreenData.h"

#include "game/GameConst.h"

namespace game {

const char* textOf(ScreenAction action) {
  switch (action) {
    case ScreenAction::Show:
      return GameConst::SHOW;
    case ScreenAction::Hide:
      return GameConst::HIDE;
    case ScreenAction::None:
      break;
  }
  return "";
}

std::ostream& operator<<(std::ostream& out, ScreenAction action) { return out << textOf(action); }

}  // namespace game

/*
 * Turns a screen state into its text constant, also for streams; Idle leaves the switch and shares
 * the final return.
 */
#include "game/model/screens/ScreenModel.h"

#include "game/GameConst.h"

namespace game {

const char* textOf(ScreenState state) {
  switch (state) {
    case ScreenState::Show:
      return GameConst::SHOW;
    case ScreenState::Hide:
      return GameConst::HIDE;
    case ScreenState::Idle:
      break;
  }
  return GameConst::IDLE;
}

std::ostream& operator<<(std::ostream& out, ScreenState state) { return out << textOf(state); }

}  // namespace game

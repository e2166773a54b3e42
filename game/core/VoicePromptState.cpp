/*
 * Turns the state into the shared GameConst texts, which the stream operator prints.
 */
#include "game/core/VoicePromptState.h"

#include "game/GameConst.h"

namespace game {

const char* textOf(VoicePromptState state) {
  switch (state) {
    case VoicePromptState::Enabled:
      return GameConst::ENABLED;
    case VoicePromptState::Disabled:
      return GameConst::DISABLED;
    case VoicePromptState::Undefined:
      return GameConst::UNDEFINED;
  }
  // Reached only by a value outside the three enumerators, for example from a cast.
  return GameConst::UNDEFINED;
}

std::ostream& operator<<(std::ostream& out, VoicePromptState state) { return out << textOf(state); }

}  // namespace game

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
  return GameConst::UNDEFINED;
}

std::optional<VoicePromptState> voicePromptStateOf(std::string_view text) {
  for (VoicePromptState state : {VoicePromptState::Enabled, VoicePromptState::Disabled, VoicePromptState::Undefined})
    if (text == textOf(state)) return state;
  return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, VoicePromptState state) { return out << textOf(state); }

}  // namespace game

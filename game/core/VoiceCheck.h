#pragma once
// The start-up voice-prompt check and the click of the routed menu buttons, through hooks
// that call the sound service, AppBuilder's voice-prompt operations and the connection
// probe; tests replace single hooks.
#include <functional>
#include <string>

#include "game/core/VoicePromptState.h"

namespace game {

class VoiceCheck {
 public:
  // prompts disabled -> off; folder present -> loaded; else probe: false shows the notice.
  static void run(const std::function<void()>& showConnectionNotice);
  static void playClick();
  // The overlay's retry of a pending voice-prompt download at each change of screen.
  static void updateVoiceSounds();

  // The real operations unless a test replaced them.
  struct Hooks {
    std::function<VoicePromptState(const std::string& lang)> voiceSoundsForLangState;
    std::function<bool(const std::string& lang)> isLocalizationSoundsInLocalStorage;
    std::function<void(const std::string& lang)> getLocalizationSounds;
    std::function<void(std::function<void(bool)>)> isConnection;
    std::function<void(const std::string& name)> playSound;
    std::function<void()> updateVoiceSounds;
    std::function<void(bool)> isVoiceSoundsUpdateNeeded;
  };
  static Hooks& hooks();
  static void reset();
};

}  // namespace game

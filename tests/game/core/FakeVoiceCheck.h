#pragma once
// The voice check's operations faked for tests: one voice state for every language, a voice
// folder present or not, and a probe that a test answers by hand. Each call is logged in
// `asked` ("state de", "load de", "probe", "flag" / "unflag").
#include <functional>
#include <string>
#include <vector>

#include "game/core/VoiceCheck.h"

namespace game::support {

struct FakeVoiceCheck {
  // Replaces the state, folder, load, probe and update-flag hooks (resetAllServices undoes it).
  void installVoiceHooks() {
    VoiceCheck::Hooks& h = VoiceCheck::hooks();
    h.voiceSoundsForLangState = [this](const std::string& lang) {
      asked.push_back("state " + lang);
      return state;
    };
    h.isLocalizationSoundsInLocalStorage = [this](const std::string&) { return hasFolder; };
    h.getLocalizationSounds = [this](const std::string& lang) { asked.push_back("load " + lang); };
    h.isConnection = [this](std::function<void(bool)> answer) {
      asked.push_back("probe");
      probe = std::move(answer);
    };
    h.isVoiceSoundsUpdateNeeded = [this](bool value) { asked.push_back(value ? "flag" : "unflag"); };
  }

  VoicePromptState state = VoicePromptState::Enabled;
  bool hasFolder = false;
  std::function<void(bool)> probe;  // the pending probe's answer
  std::vector<std::string> asked;
};

}  // namespace game::support

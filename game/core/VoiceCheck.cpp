/*
 * Decides at start-up whether voice prompts are switched off, loaded, downloaded or answered with
 * a connection notice. Every outside operation goes through one shared set of hooks, which
 * VoiceSwitchOn uses as well, so a replaced hook affects both.
 */
#include "game/core/VoiceCheck.h"

#include "game/GameGlobs.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/view/core/AppBuilder.h"

namespace game {
namespace {
// Each entry forwards to the real service, so a fresh set from here undoes any replacement.
VoiceCheck::Hooks defaults() {
  VoiceCheck::Hooks h;
  h.voiceSoundsForLangState = [](const std::string& lang) { return AppBuilder::voiceSoundsForLangState(lang); };
  h.isLocalizationSoundsInLocalStorage = [](const std::string& lang) {
    return AppBuilder::isLocalizationSoundsInLocalStorage(lang);
  };
  h.getLocalizationSounds = [](const std::string& lang) { AppBuilder::getLocalizationSounds(lang); };
  h.isConnection = [](std::function<void(bool)> callback) { ServerProcessor::isConnection(std::move(callback)); };
  h.playSound = [](const std::string& name) { SoundProcessor::playSound(name); };
  h.updateVoiceSounds = [] { AppBuilder::updateVoiceSounds(); };
  h.isVoiceSoundsUpdateNeeded = [](bool value) { AppBuilder::isVoiceSoundsUpdateNeeded(value); };
  return h;
}
}  // namespace

// Returns the live set by reference: assigning to one member changes that operation for all later
// calls.
VoiceCheck::Hooks& VoiceCheck::hooks() {
  static Hooks h = defaults();
  return h;
}

void VoiceCheck::reset() { hooks() = defaults(); }

void VoiceCheck::playClick() { hooks().playSound("click"); }

void VoiceCheck::updateVoiceSounds() { hooks().updateVoiceSounds(); }

void VoiceCheck::run(const std::function<void()>& showConnectionNotice) {
  const std::string lang = TextProcessor::currentLang();
  const VoicePromptState state = hooks().voiceSoundsForLangState(lang);
  if (state == VoicePromptState::Disabled) {
    GameGlobs::setIsVoiceHelpsEnabled(false);
    return;
  }
  // Tested before the probe, so a stored folder is loaded without a connection, even while the
  // state is still undefined.
  if (hooks().isLocalizationSoundsInLocalStorage(lang)) {
    hooks().getLocalizationSounds(lang);
    return;
  }
  // The captures are copies, the notice function included, because the answer may come after run()
  // has returned and its reference parameter is gone.
  hooks().isConnection([state, lang, showConnectionNotice](bool online) {
    if (!online) {
      showConnectionNotice();
    } else if (state == VoicePromptState::Enabled) {
      hooks().getLocalizationSounds(lang);
    }
    // "undefined": the versions fetch already under way downloads the language itself.
  });
}

}  // namespace game

/*
 * Settles the request at once when the state or a stored folder decides it, and otherwise waits
 * for the connection probe. Every refusal passes through refuse(), which treats the two callers
 * differently.
 */
#include "game/core/VoiceSwitchOn.h"

#include <memory>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/VoiceCheck.h"
#include "game/core/processors/TextProcessor.h"

namespace game {
namespace {

// For the language list the prompts setting stays as it was; only the notice is asked for. Empty
// callbacks are skipped.
void refuse(VoiceSwitchOn::Caller caller, const VoiceSwitchOn::Callbacks& callbacks, const char* notice) {
  if (caller == VoiceSwitchOn::Caller::Settings) {
    if (callbacks.untickVoiceBox) callbacks.untickVoiceBox();
    // Written after the untick, so the setting ends as false whatever the box's callback did to
    // it.
    GameGlobs::setIsVoiceHelpsEnabled(false);
  }
  if (callbacks.showNotice) callbacks.showNotice(notice);
}

}  // namespace

void VoiceSwitchOn::run(Caller caller, Callbacks callbacks) {
  VoiceCheck::Hooks& hooks = VoiceCheck::hooks();
  const std::string lang = TextProcessor::currentLang();
  const VoicePromptState state = hooks.voiceSoundsForLangState(lang);
  if (state == VoicePromptState::Disabled) return refuse(caller, callbacks, GameConst::LOCALIZATION_CONTROL_SCREEN);
  if (state != VoicePromptState::Enabled) return refuse(caller, callbacks, GameConst::CONNECTION_CONTROL_SCREEN);
  if (hooks.isLocalizationSoundsInLocalStorage(lang)) {
    GameGlobs::setIsVoiceHelpsEnabled(true);
    hooks.getLocalizationSounds(lang);
    return;
  }
  auto shared = std::make_shared<Callbacks>(std::move(callbacks));
  hooks.isConnection([caller, lang, shared](bool online) {
    // Compares with the language captured at the start, so a late answer cannot load sounds for a
    // language that is no longer current.
    if (TextProcessor::currentLang() != lang) return;  // another language was chosen meanwhile
    if (shared->isStillWanted && !shared->isStillWanted()) return;
    if (online) {
      GameGlobs::setIsVoiceHelpsEnabled(true);
      VoiceCheck::hooks().getLocalizationSounds(lang);
      return;
    }
    // Flagged only here, where the language has prompts but the probe failed; the earlier refusals
    // leave the flag alone.
    VoiceCheck::hooks().isVoiceSoundsUpdateNeeded(true);
    refuse(caller, *shared, GameConst::CONNECTION_CONTROL_SCREEN);
  });
}

}  // namespace game

/*
 * Picks the menu loop by the music switch and starts or stops it.
 */
#include "game/view/screens/MenuMusic.h"

#include "game/GameGlobs.h"
#include "game/core/processors/SoundProcessor.h"

namespace game {

void MenuMusic::start() {
  const char* loop = GameGlobs::isBackGroundMusicEnabled() ? BACKGROUND_SOUND : DEFAULT_BACKGROUND_SOUND;
  // Only the fitting loop is checked, so a caller that flips the switch calls stop() first.
  if (!SoundProcessor::isSoundPlaying(loop)) SoundProcessor::playSound(loop, true);
}

void MenuMusic::stop() {
  SoundProcessor::stopSound(BACKGROUND_SOUND);
  SoundProcessor::stopSound(DEFAULT_BACKGROUND_SOUND);
}

}  // namespace game

#include "game/view/screens/IntroMovieScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/view/screens/MenuMusic.h"

namespace game {

IntroMovieScreen::IntroMovieScreen(ScreenModel* model) : IntroMovieScreenTemplate(model) {}

void IntroMovieScreen::start() { listenToModelAndHide(); }

std::string IntroMovieScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::INTRO_MOVIE_PATH);
}

// The sound starts while the overlay still covers the screen and the bundle loads.
void IntroMovieScreen::beforeBuild() {
  m_isMovieEnded = false;
  SoundProcessor::playSound(INTRO_SOUND);
  MenuMusic::stop();
}

void IntroMovieScreen::addListeners() {
  m_shown->skipButton->addEventListener(engine::events::TRIGGERED, this, &IntroMovieScreen::onSkipButtonTriggered);
  auto alive = lifeToken();
  m_shown->animalAnimation->onFinishedGame([this, alive] {
    if (!alive.expired()) onFinishedGameHandler();
  });
}

void IntroMovieScreen::removeAll() {
  SoundProcessor::stopSound(INTRO_SOUND);
  if (m_shown && m_shown->skipButton) m_shown->skipButton->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

void IntroMovieScreen::onSkipButtonTriggered() {
  if (m_isMovieEnded) return;  // the choice screen is on its way already
  leaveThroughOverlay(GameConst::CHOICE_ANIMALS_SCREEN, true);
}

// The choice screen loads at once and is shown directly above the fading intro; its load
// releases the intro's screen assets, so the skip button goes first.
void IntroMovieScreen::onFinishedGameHandler() {
  if (m_isMovieEnded) return;
  m_isMovieEnded = true;
  removeSkipButton();
  fadeOut(CLOSING_FADE_SECONDS, [this] { hideScreen(); });
  dispatchGuiEvent(GameConst::CHOICE_ANIMALS_SCREEN, {.isShowImmediately = true});
}

}  // namespace game

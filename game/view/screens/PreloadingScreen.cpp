/*
 * Covers the change of screens: onShow locks touches, starts the loader and asks for the next
 * state, whose completion callback hides the overlay; onHide then fades it, and onFadedOut unlocks
 * touches. m_fade holds the running fade's handle, with 0 meaning none.
 */
#include "game/view/screens/PreloadingScreen.h"

#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/VoiceCheck.h"
#include "game/view/gameComponents/AssetAnimation.h"

namespace game {

PreloadingScreen::PreloadingScreen(ScreenModel* model) : PreloadingScreenTemplate(model) {}

void PreloadingScreen::start() {
  listenToModel();
  setInterfaceElements();
  hideScreen();  // a fade from alpha 1 to 0 starts at construction
  setVisible(false);
}

void PreloadingScreen::onShow() {
  // A show during the fade-out stops that fade, so touches stay locked until the next
  // screen is ready.
  if (m_fade) AppClock::clock().removeHandle(m_fade);
  m_fade = 0;
  setAlpha(1);
  setVisible(true);
  GameGlobs::setIsAllTouchEventsDisabled(true);
  m_loaderAnimation->play();
  AppClock::clock().add(m_loaderAnimation);

  const std::string nextState = m_model->data().nextState;
  if (!nextState.empty()) {
    // The callback may come after this overlay is destroyed, so it tests the life token before
    // touching this.
    auto alive = lifeToken();
    dispatchGuiEvent(nextState, {.onPreloadingCompleted = [this, alive] {
                                   if (!alive.expired()) hideScreen();
                                 }});
  } else {
    // With no next state no callback will come, so the overlay hides at once instead of keeping
    // touches locked.
    hideScreen();
  }
  VoiceCheck::updateVoiceSounds();
  updateTitle();
}

void PreloadingScreen::onHide() {
  m_loaderAnimation->stop();
  AppClock::clock().remove(m_loaderAnimation.get());
  setAlpha(1);
  // A second hide replaces the running fade, so only one fade can reach onFadedOut.
  if (m_fade) AppClock::clock().removeHandle(m_fade);
  auto self = std::static_pointer_cast<engine::DisplayObject>(weak_from_this().lock());
  auto alive = lifeToken();
  m_fade = self ? AppClock::clock().tween(self, FADE_SECONDS, {.alpha = 0.0f}, 0,
                                          [this, alive] {
                                            if (!alive.expired()) onFadedOut();
                                          })
                : 0;
  // Without an owning shared pointer there is no tween to end the hide, so it finishes here and
  // touches are still released.
  if (!self) onFadedOut();
}

void PreloadingScreen::onFadedOut() {
  m_fade = 0;
  setVisible(false);
  GameGlobs::setIsAllTouchEventsDisabled(false);
}

}  // namespace game

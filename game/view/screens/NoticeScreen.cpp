#include "game/view/screens/NoticeScreen.h"

#include "game/GameGlobs.h"
#include "game/core/VoiceCheck.h"

namespace game {

void NoticeScreen::start() { listenToModel(); }

// No asset load: the notice builds over the caller from the base set. A repeat show keeps the
// elements and listeners it has and only hands back when asked to.
void NoticeScreen::onShow() {
  if (m_isBuilt) {
    callPreloadingCompleted();
    return;
  }
  showAll();
}

void NoticeScreen::beforeBuild() { GameGlobs::setIsVoiceHelpsEnabled(false); }

void NoticeScreen::addListeners() {
  m_shown->closeButton->addEventListener(engine::events::TRIGGERED, this, &NoticeScreen::onCloseButtonTriggered);
  m_shown->fullCloseButton->addEventListener(engine::events::TRIGGERED, this, &NoticeScreen::onCloseButtonTriggered);
}

void NoticeScreen::removeAll() {
  if (m_shown) {
    m_shown->closeButton->removeEventListeners(engine::events::TRIGGERED);
    m_shown->fullCloseButton->removeEventListeners(engine::events::TRIGGERED);
  }
  removeInterfaceElements();
}

void NoticeScreen::onCloseButtonTriggered() {
  hideScreen();
  VoiceCheck::playClick();
}

}  // namespace game

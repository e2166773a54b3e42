/*
 * Loads the credits' assets and leads both of its buttons to a single handler, which asks for the
 * main menu; removeAll takes the listeners off before the elements are removed.
 */
#include "game/view/screens/CreditsScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"

namespace game {

CreditsScreen::CreditsScreen(ScreenModel* model) : CreditsScreenTemplate(model) {}

void CreditsScreen::start() { listenToModel(); }

std::string CreditsScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::SPECIAL_THANKS_PATH);
}

// The background lies outside the folder given by assetsFolder, so it is listed as a file of its
// own.
std::vector<std::string> CreditsScreen::enqueueSingleList() const {
  return {GameConfig::getPathToDirectory(GameConfig::GREEN_BACKGROUND_ASSET_PATH)};
}

void CreditsScreen::addListeners() {
  m_shown->backButton->addEventListener(engine::events::TRIGGERED, this, &CreditsScreen::onBackButtonTriggered);
  m_shown->fullCloseButton->addEventListener(engine::events::TRIGGERED, this,
                                             &CreditsScreen::onBackButtonTriggered);
}

void CreditsScreen::removeAll() {
  // The buttons are reached through m_shown, so an empty one skips this step, while the removal
  // below still runs.
  if (m_shown) {
    m_shown->backButton->removeEventListeners(engine::events::TRIGGERED);
    m_shown->fullCloseButton->removeEventListeners(engine::events::TRIGGERED);
  }
  removeInterfaceElements();
}

void CreditsScreen::onBackButtonTriggered() {
  leaveThroughOverlay(GameConst::MAIN_MENU, true);
}

}  // namespace game

/*
 * Gives the language screen its asset folder and ties its back button to the main menu; the
 * listener lives from addListeners to removeAll.
 */
#include "game/view/screens/LanguagesScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"

namespace game {

LanguagesScreen::LanguagesScreen(ScreenModel* model) : LanguagesScreenTemplate(model) {}

void LanguagesScreen::start() { listenToModelAndHide(); }

std::string LanguagesScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::LANGUAGE_MENU_PATH);
}

void LanguagesScreen::addListeners() {
  m_shown->backButton->addEventListener(engine::events::TRIGGERED, this, &LanguagesScreen::onBack);
}

void LanguagesScreen::removeAll() {
  // Without shown elements there is no button to reach, so only the removal below runs.
  if (m_shown) m_shown->backButton->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

void LanguagesScreen::onBack() {
  leaveThroughOverlay(GameConst::MAIN_MENU, true);
}

}  // namespace game

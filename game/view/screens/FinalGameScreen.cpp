/*
 * Offers a single button that clears the recorded completions and asks for the next play-through;
 * its listener is added with the elements and taken off before they are removed.
 */
#include "game/view/screens/FinalGameScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/controllers/LocationsDataController.h"

namespace game {

FinalGameScreen::FinalGameScreen(ScreenModel* model) : FinalGameScreenTemplate(model) {}

void FinalGameScreen::start() { listenToModel(); }

std::string FinalGameScreen::assetsFolder() const { return GameConfig::getAssetsPathToDirectory(GameConfig::ANIMALS_PATH); }

std::vector<std::string> FinalGameScreen::enqueueSingleList() const {
  return {GameConfig::getPathToDirectory(GameConfig::GREEN_BACKGROUND_ASSET_PATH)};
}

void FinalGameScreen::addListeners() {
  m_shown->playAgainButton->addEventListener(engine::events::TRIGGERED, this,
                                             &FinalGameScreen::onPlayAgainButtonTriggered);
}

void FinalGameScreen::removeAll() {
  if (m_shown) m_shown->playAgainButton->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

void FinalGameScreen::onPlayAgainButtonTriggered() {
  // Cleared before leaving, so the next screens find no old completions. This way on does not pass
  // through the main menu, which does its own reset.
  LocationsDataController::reset();
  leaveThroughOverlay(GameConst::BTN_PLAY, true);
}

}  // namespace game

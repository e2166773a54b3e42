/*
 * Offers two ways out of the thanks screen, the back button and the full close button, both wired
 * to one handler. The handler hides the screen, plays the click and asks for the preloading
 * screen, with the main menu named as the next state in the event's data.
 */
#include "game/view/screens/SpecialThanksScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"

namespace game {

SpecialThanksScreen::SpecialThanksScreen(ScreenModel* model) : SpecialThanksScreenTemplate(model) {}

void SpecialThanksScreen::start() { listenToModel(); }

std::string SpecialThanksScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::SPECIAL_THANKS_PATH);
}

Value SpecialThanksScreen::enqueueSingleList() const {
  Value list = Value::array();
  list.push(GameConfig::getPathToDirectory(GameConfig::GREEN_BACKGROUND_ASSET_PATH));
  return list;
}

void SpecialThanksScreen::addListeners() {
  m_shown->backButton->addEventListener(engine::events::TRIGGERED, this, &SpecialThanksScreen::onBackButtonTriggered);
  m_shown->fullCloseButton->addEventListener(engine::events::TRIGGERED, this,
                                             &SpecialThanksScreen::onBackButtonTriggered);
}

// The listeners go first, while the buttons can still be reached through m_shown. With nothing
// shown, only the base teardown runs.
void SpecialThanksScreen::removeAll() {
  if (m_shown) {
    m_shown->backButton->removeEventListeners(engine::events::TRIGGERED);
    m_shown->fullCloseButton->removeEventListeners(engine::events::TRIGGERED);
  }
  removeInterfaceElements();
}

void SpecialThanksScreen::onBackButtonTriggered() {
  hideScreen();
  VoiceCheck::playClick();
  Value data = Value::object();
  data.set("nextState", GameConst::MAIN_MENU);
  dispatchGuiEvent(GameConst::PRELOADING_SCREEN, data);
}

}  // namespace game

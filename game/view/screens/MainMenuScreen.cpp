#include "game/view/screens/MainMenuScreen.h"

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/TextProcessor.h"
#include "game/view/screens/MenuMusic.h"

namespace game {

MainMenuScreen::MainMenuScreen(ScreenModel* model) : MainMenuScreenTemplate(model) {}

void MainMenuScreen::start() { listenToModel(); }

std::string MainMenuScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::MAIN_MENU_PATH);
}

std::vector<std::string> MainMenuScreen::enqueueSingleList() const {
  const std::string logos = GameConfig::getAssetsPathToDirectory(GameConfig::LOGO_PATH);
  std::vector<std::string> list = {logos + "/logo_" + TextProcessor::currentLang() + ".png"};
  // The English logo too, so that a language without its own logo falls back to it.
  if (TextProcessor::currentLang() != GameConst::LANG_EN) list.push_back(logos + "/logo_en.png");
  return list;
}

void MainMenuScreen::beforeBuild() { MenuMusic::start(); }

void MainMenuScreen::addListeners() {
  m_shown->playButton->addEventListener(engine::events::TRIGGERED, this, &MainMenuScreen::onPlay);
  m_shown->languageButton->addEventListener(engine::events::TRIGGERED, this, &MainMenuScreen::onLanguage);
  m_shown->settingsButton->addEventListener(engine::events::TRIGGERED, this, &MainMenuScreen::onSettings);
  m_shown->thanksButton->addEventListener(engine::events::TRIGGERED, this, &MainMenuScreen::onThanks);
}

// A new play-through starts here: every completion recorded since the last reload goes.
void MainMenuScreen::afterHandBack() { LocationsDataController::reset(); }

void MainMenuScreen::removeAll() {
  if (m_shown)
    for (const auto& button : {m_shown->playButton, m_shown->languageButton, m_shown->settingsButton, m_shown->thanksButton})
      button->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

// The menu plays no click: the screen flow sounds it when it routes these four types.
void MainMenuScreen::onPlay() { leaveThroughOverlay(GameConst::BTN_PLAY, false); }
void MainMenuScreen::onLanguage() { leaveThroughOverlay(GameConst::BTN_LANGUAGE, false); }
void MainMenuScreen::onSettings() { leaveThroughOverlay(GameConst::BTN_SETTINGS, false); }
void MainMenuScreen::onThanks() { leaveThroughOverlay(GameConst::BTN_THANKS, false); }

}  // namespace game

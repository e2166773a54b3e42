/*
 * Turns taps on the animal map, the back button and a timeout into requests to leave through the
 * overlay. A tap arrives as a report: its name is checked against the completed locations, its
 * type becomes the screen to ask for. removeAll drops the timeout and the button's listeners
 * before the elements go.
 */
#include "game/view/screens/ChoiceAnimalsScreen.h"

#include <algorithm>

#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/screens/MenuMusic.h"

namespace game {

ChoiceAnimalsScreen::ChoiceAnimalsScreen(ScreenModel* model) : ChoiceAnimalsScreenTemplate(model) {}

void ChoiceAnimalsScreen::start() { listenToModelAndHide(); }

std::string ChoiceAnimalsScreen::assetsFolder() const {
  return GameConfig::getAssetsPathToDirectory(GameConfig::CHOICE_MENU_PATH);
}

void ChoiceAnimalsScreen::beforeBuild() { MenuMusic::start(); }

void ChoiceAnimalsScreen::addListeners() {
  m_shown->backButton->addEventListener(engine::events::TRIGGERED, this, &ChoiceAnimalsScreen::onBackButtonTriggered);
  auto alive = lifeToken();
  // The lambda holds a bare this, so the life token is checked first and a report that outlives
  // the screen is dropped.
  m_shown->touchLayer->addEventListeners([this, alive](const Value& report) {
    if (!alive.expired()) onGameButtonTouched(report);
  });
}

// Counted from the build, not from the scene's readiness.
void ChoiceAnimalsScreen::afterHandBack() {
  // One uncompleted animal is enough to keep the timeout from being set.
  if (m_shown->locationsStates.uncompletedLocations.empty())
    TimeProcessor::setFreezableTimeout(this, &ChoiceAnimalsScreen::onGameFinalEnabled, FINAL_TIMEOUT);
}

void ChoiceAnimalsScreen::removeAll() {
  // The timeout is found by the same object and method it was set with, so both calls must name
  // the same pair.
  TimeProcessor::dropAllFreezableTimeouts(this, &ChoiceAnimalsScreen::onGameFinalEnabled);
  if (m_shown) m_shown->backButton->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

void ChoiceAnimalsScreen::onBackButtonTriggered() { leaveThroughOverlay(GameConst::MAIN_MENU, true); }

void ChoiceAnimalsScreen::onGameButtonTouched(const Value& report) {
  if (!m_shown) return;
  const std::string name = Utils::getStringPropertyFromObject(report, "name", "");
  const std::string type = Utils::getStringPropertyFromObject(report, "type", "");
  const auto& completed = m_shown->locationsStates.completedLocations;
  // A report without a type reads as "" and names no screen to open. With "cat" among the
  // completed names, a report named "cat" also ends here.
  if (type.empty() || std::find(completed.begin(), completed.end(), name) != completed.end()) return;
  leaveThroughOverlay(type, true);
}

void ChoiceAnimalsScreen::onGameFinalEnabled() { leaveThroughOverlay(GameConst::FINAL_GAME_SCREEN, false); }

}  // namespace game

#include "game/view/screens/templates/FinalGameScreenTemplate.h"

#include "game/core/VoiceCheck.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Design.h"

namespace game {

void FinalGameScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();

  e.back = makeBackground("marketBG");
  addChild(e.back);

  e.helpParticles = std::make_shared<HelpParticles>();
  addChild(e.helpParticles);
  playHelpParticles();

  Value params = Value::object();
  params.set("width", designLength(PLAY_AGAIN_WIDTH));
  params.set("height", designLength(PLAY_AGAIN_HEIGHT));
  params.set("isLeftTopPivot", false);
  params.set("dispatchData", Value());
  params.set("isLongPressedAsClick", false);
  e.playAgainButton = std::make_shared<TransparentButton>(params);
  e.playAgainButton->setLabel(
      {.textId = "play_again", .fontSize = 60, .fontColor = 0xFFFF9F, .fontColorActive = 0xFFD700});
  e.playAgainButton->setPosition(screenCentre().x, design(0, PLAY_AGAIN_Y).y);
  addChild(e.playAgainButton);

  showByTween();
  showRatingDialog();
}

// The cycle keeps running while visual clues are off; the hint itself then shows nothing.
void FinalGameScreenTemplate::playHelpParticles() {
  TimeProcessor::dropFreezableTimeout(this, &FinalGameScreenTemplate::playHelpParticles);
  if (m_shown && m_shown->helpParticles) m_shown->helpParticles->showByTween(m_hintSpot);
  TimeProcessor::setFreezableTimeout(this, &FinalGameScreenTemplate::playHelpParticles, HINT_REPEAT);
}

// The answer touches no part of the screen, so it goes ahead after the screen was left.
void FinalGameScreenTemplate::showRatingDialog() {
  const auto& probe = VoiceCheck::hooks().isConnection;
  if (!probe) return;
  probe([](bool online) {
    if (!online) return;
    AppRatingController::userDidSignificantEvent();
    AppRatingController::showRateWindow();
  });
}

void FinalGameScreenTemplate::removeInterfaceElements() {
  TimeProcessor::dropAllFreezableTimeouts(this, &FinalGameScreenTemplate::playHelpParticles);
  if (m_shown) {
    if (m_shown->helpParticles) m_shown->helpParticles->removeAll();
    m_shown.reset();  // the children are released with the screen's content below
  }
  finishRemoval();
}

}  // namespace game

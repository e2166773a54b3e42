#include "game/view/touchElements/TransparentButtonController.h"

namespace game {

TransparentButtonController::TransparentButtonController(engine::Quad* button, Value params)
    : BaseButtonController(*button, std::move(params)) {}

void TransparentButtonController::handleTouch(const std::optional<engine::Touch>& touch) {
  if (!touch) {
    setViewAndState(DEFAULT, IDLE);
    return;
  }
  switch (touch->phase) {
    case engine::TouchPhase::Began:
      if (m_buttonState == IDLE || m_buttonState == CLICKED) startPress();
      break;
    case engine::TouchPhase::Ended:
      if (m_buttonState == ACTIVATED) releasePress(DEFAULT, CLICKED);
      break;
    case engine::TouchPhase::Moved:
      cancelPressWhenOff(*touch);
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

}  // namespace game

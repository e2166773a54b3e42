/*
 * Completes a press only from Activated and leaves the button in Clicked, from which takesPress
 * accepts the next one.
 */
#include "game/view/touchElements/TransparentButtonController.h"

namespace game {

TransparentButtonController::TransparentButtonController(engine::Quad* button, Value params)
    : BaseButtonController(*button, std::move(params)) {}

void TransparentButtonController::handleRelease() {
  if (m_buttonState == State::Activated) releasePress(ViewMode::Default, State::Clicked);
}

}  // namespace game

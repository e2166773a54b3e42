#include "game/view/touchElements/TransparentButtonController.h"

namespace game {

TransparentButtonController::TransparentButtonController(engine::Quad* button, Value params)
    : BaseButtonController(*button, std::move(params)) {}

void TransparentButtonController::handleRelease() {
  if (m_buttonState == ACTIVATED) releasePress(DEFAULT, CLICKED);
}

}  // namespace game

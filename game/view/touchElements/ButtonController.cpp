#include "game/view/touchElements/ButtonController.h"

#include "game/utils/Utils.h"

namespace game {

ButtonController::ButtonController(engine::FrameClip* buttonMC, Value params)
    : BaseButtonController(*buttonMC, std::move(params)), m_buttonMC(buttonMC) {
  m_isCheckBox = Utils::getIntPropertyFromObject(m_params, "isCheckBox", 0) == 1;
}

void ButtonController::setChecked(bool value) {
  if (!m_isCheckBox) return;
  if (value)
    setViewAndState(DOWN_FIXED, DOWN_FIXED);
  else
    setViewAndState(DEFAULT, IDLE);
}

void ButtonController::update(const Value& params) {
  if (params.isNull() || !m_isCheckBox) return;
  const Value isChecked = params.get("isChecked");
  if (!isChecked.isNull()) setChecked(isChecked.truthy());
}

void ButtonController::setFrame(int frame) { m_buttonMC->setCurrentFrame(frame); }

void ButtonController::showViewMode(const std::string& mode) {
  if (mode == HOVER || mode == DOWN || mode == DOWN_FIXED)
    m_buttonMC->setCurrentFrame(PRESSED_FRAME);
  else if (mode == DISABLED)
    m_buttonMC->setCurrentFrame(m_disabledState);
  else
    m_buttonMC->setCurrentFrame(m_idleState);
  m_buttonMC->setAlpha(1);
}

void ButtonController::handleRelease() {
  if (m_buttonState == ACTIVATED) {
    // A plain button passes through "clicked" back to "idle"; a check box becomes checked.
    if (m_isCheckBox)
      releasePress(DOWN_FIXED, DOWN_FIXED);
    else
      releasePress(DEFAULT, IDLE);
  } else if (m_buttonState == DOWN_FIXED) {
    setViewAndState(DEFAULT, IDLE);  // unchecked, with the press signal only
    signal(BUTTON_PRESSED);
  }
}

void ButtonController::loseTouch() {
  // A pressed button lets go silently; a checked box stays.
  if (!checked()) setViewAndState(DEFAULT, IDLE);
}

}  // namespace game

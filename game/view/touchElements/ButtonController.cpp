/*
 * Maps the press life cycle of the base controller onto a three-frame clip and, for check boxes,
 * keeps the checked mark as the state DownFixed. Releases and lost touches set view and state
 * together, and showViewMode turns a view mode into a frame. setFrame bypasses both.
 */
#include "game/view/touchElements/ButtonController.h"

#include "game/utils/Utils.h"

namespace game {

ButtonController::ButtonController(engine::FrameClip* buttonMC, Value params)
    : BaseButtonController(*buttonMC, std::move(params)), m_buttonMC(buttonMC) {
  // Read from m_params, because params has already been moved into the base here.
  m_isCheckBox = Utils::getIntPropertyFromObject(m_params, "isCheckBox", 0) == 1;
}

void ButtonController::setChecked(bool value) {
  if (!m_isCheckBox) return;
  if (value)
    setViewAndState(ViewMode::DownFixed, State::DownFixed);
  else
    setViewAndState(ViewMode::Default, State::Idle);
}

void ButtonController::update(const Value& params) {
  if (params.isNull() || !m_isCheckBox) return;
  const Value isChecked = params.get("isChecked");
  if (!isChecked.isNull()) setChecked(isChecked.truthy());
}

void ButtonController::setFrame(int frame) { m_buttonMC->setCurrentFrame(frame); }

void ButtonController::showViewMode(ViewMode mode) {
  // DownFixed shares the pressed frame, so a checked box looks the same as a button being held
  // down.
  if (mode == ViewMode::Hover || mode == ViewMode::Down || mode == ViewMode::DownFixed)
    m_buttonMC->setCurrentFrame(PRESSED_FRAME);
  else if (mode == ViewMode::Disabled)
    m_buttonMC->setCurrentFrame(m_disabledState);
  else
    m_buttonMC->setCurrentFrame(m_idleState);
  m_buttonMC->setAlpha(1);
}

void ButtonController::handleRelease() {
  // A release in a state other than Activated or DownFixed does nothing.
  if (m_buttonState == State::Activated) {
    // A plain button passes through "clicked" back to "idle"; a check box becomes checked.
    if (m_isCheckBox)
      releasePress(ViewMode::DownFixed, State::DownFixed);
    else
      releasePress(ViewMode::Default, State::Idle);
  } else if (m_buttonState == State::DownFixed) {
    setViewAndState(ViewMode::Default, State::Idle);  // unchecked, with the press signal only
    // The state changes first, so a listener asking checked() already gets false.
    signal(BUTTON_PRESSED);
  }
}

void ButtonController::loseTouch() {
  // A pressed button lets go silently; a checked box stays.
  if (!checked()) setViewAndState(ViewMode::Default, State::Idle);
}

}  // namespace game

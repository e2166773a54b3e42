#include "game/view/touchElements/BaseButtonController.h"

#include "engine/display/Container.h"
#include "engine/input/TouchEvent.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Utils.h"

namespace game {

BaseButtonController::BaseButtonController(engine::DisplayObject& button, Value params)
    : m_params(std::move(params)), m_displayObject(&button), m_displayObjectLife(button.weak_from_this()) {
  m_isLongPressedAsClick = Utils::getBooleanPropertyFromObject(m_params, "isLongPressedAsClick", false);
  m_buttonWidth = button.width();
  m_buttonHeight = button.height();
  button.addEventListener(engine::events::TOUCH, this, &BaseButtonController::onTouch);
}

BaseButtonController::~BaseButtonController() { dispose(); }

void BaseButtonController::dispose() {
  if (m_isDisposed) return;
  m_isDisposed = true;
  if (auto object = m_displayObjectLife.lock())
    object->removeEventListener(engine::events::TOUCH, this, &BaseButtonController::onTouch);
  TimeProcessor::dropAllFreezableTimeouts(this, &BaseButtonController::onLongPressTimeout);
  removeAllEventListeners();
  m_labelUpdateFunction = nullptr;
}

void BaseButtonController::setViewMode(const std::string& mode) {
  m_viewMode = mode;
  showViewMode(mode);
  if (!m_labelUpdateFunction) return;
  // The hook always hears "default" first, then the label state of the mode when it differs.
  const LabelUpdateFunction hook = m_labelUpdateFunction;  // the hook may replace itself
  hook(DEFAULT);
  if (mode == HOVER || mode == DOWN || mode == DOWN_FIXED)
    hook(DOWN);
  else if (mode == DISABLED)
    hook(DISABLED);
}

void BaseButtonController::setViewAndState(const char* mode, const char* state) {
  setViewMode(mode);
  m_buttonState = state;
}

void BaseButtonController::setEnabled(bool value) {
  if (value == enabled()) return;
  if (value)
    setViewAndState(DEFAULT, IDLE);
  else
    setViewAndState(DISABLED, DISABLED);
}

void BaseButtonController::setState(const std::string& value) {
  if (value == DEFAULT) setViewAndState(DEFAULT, IDLE);
}

void BaseButtonController::startPress() {
  signal(BUTTON_START_PRESSED);
  setViewAndState(HOVER, ACTIVATED);
  if (m_isLongPressedAsClick)
    TimeProcessor::setFreezableTimeout(this, &BaseButtonController::onLongPressTimeout, LONG_PRESS_FIRST_MS);
}

void BaseButtonController::releasePress(const char* mode, const char* state) {
  signal(BUTTON_END_PRESSED);
  setViewAndState(mode, state);
  signal(BUTTON_PRESSED);  // its listeners read the new state (a check box's `checked`)
}

void BaseButtonController::cancelPressWhenOff(const engine::Touch& touch) {
  if (m_buttonState != ACTIVATED || isOver(touch)) return;
  signal(BUTTON_END_PRESSED);
  setViewAndState(DEFAULT, IDLE);
}

bool BaseButtonController::isOver(const engine::Touch& touch) const {
  const engine::Container* parent = m_displayObject->parent();
  const engine::Point p = parent ? touch.location(*parent) : touch.global;
  const float left = -m_displayObject->pivotX();
  const float top = -m_displayObject->pivotY();
  return p.x >= left && p.x <= m_buttonWidth + left && p.y >= top && p.y <= m_buttonHeight + top;
}

void BaseButtonController::onTouch(engine::Event& event) {
  if (GameGlobs::isAllTouchEventsDisabled() || m_buttonState == DISABLED) return;
  const auto* notice = dynamic_cast<const engine::TouchEvent*>(&event);
  if (!notice) return;
  handleTouch(notice->touchOf(m_displayObject));
}

void BaseButtonController::handleTouch(const std::optional<engine::Touch>& touch) {
  if (!touch) {
    loseTouch();
    return;
  }
  switch (touch->phase) {
    case engine::TouchPhase::Began:
      if (takesPress()) startPress();
      break;
    case engine::TouchPhase::Ended:
      handleRelease();
      break;
    case engine::TouchPhase::Moved:
      cancelPressWhenOff(*touch);
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

void BaseButtonController::onLongPressTimeout() {
  // Chains are never dropped by a release: the first timeout that finds the press over ends its chain.
  if (m_buttonState != ACTIVATED) return;
  signal(BUTTON_PRESSED);
  TimeProcessor::setFreezableTimeout(this, &BaseButtonController::onLongPressTimeout, LONG_PRESS_REPEAT_MS);
}

}  // namespace game

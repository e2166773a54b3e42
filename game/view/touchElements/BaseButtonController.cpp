/*
 * Turns the touches on one display object into start, end and press signals and a matching look.
 * onTouch filters the event and picks out this object's touch, and handleTouch acts on its phase,
 * leaving release and lost touch to the derived controller. Two values are kept side by side:
 * m_buttonState decides how the next touch is taken, m_viewMode decides the look and what
 * enabled() answers. While a press is held, a chain of timeouts may repeat the press signal.
 */
#include "game/view/touchElements/BaseButtonController.h"

#include "engine/display/Container.h"
#include "engine/input/TouchEvent.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Utils.h"

namespace game {

BaseButtonController::BaseButtonController(engine::DisplayObject& button, Value params)
    : m_params(std::move(params)), m_displayObject(&button), m_displayObjectLife(button.weak_from_this()) {
  m_isLongPressedAsClick = Utils::getBooleanPropertyFromObject(m_params, "isLongPressedAsClick", false);
  // The size is read once; the hit rectangle does not follow later changes of the object's size.
  m_buttonWidth = button.width();
  m_buttonHeight = button.height();
  button.addEventListener(engine::events::TOUCH, this, &BaseButtonController::onTouch);
}

BaseButtonController::~BaseButtonController() { dispose(); }

void BaseButtonController::dispose() {
  if (m_isDisposed) return;
  m_isDisposed = true;
  // The raw pointer may dangle by now, so the object is reached through the weak one; if it is
  // gone, there is no listener left to remove.
  if (auto object = m_displayObjectLife.lock())
    object->removeEventListener(engine::events::TOUCH, this, &BaseButtonController::onTouch);
  TimeProcessor::dropAllFreezableTimeouts(this, &BaseButtonController::onLongPressTimeout);
  removeAllEventListeners();
  m_labelUpdateFunction = nullptr;
}

void BaseButtonController::setViewMode(ViewMode mode) {
  m_viewMode = mode;
  showViewMode(mode);
  if (!m_labelUpdateFunction) return;
  // The hook always hears Default first, then the label state of the mode when it differs.
  const LabelUpdateFunction hook = m_labelUpdateFunction;  // the hook may replace itself
  hook(ViewMode::Default);
  // A touch-down shows Hover, so the hook hears Default and then Down, and the label ends in its
  // active colour.
  if (mode == ViewMode::Hover || mode == ViewMode::Down || mode == ViewMode::DownFixed)
    hook(ViewMode::Down);
  else if (mode == ViewMode::Disabled)
    hook(ViewMode::Disabled);
}

void BaseButtonController::setViewAndState(ViewMode mode, State state) {
  // The look changes first, so showViewMode and the label hook still find the previous state in
  // buttonState().
  setViewMode(mode);
  m_buttonState = state;
}

void BaseButtonController::setEnabled(bool value) {
  // Repeating the current value does nothing, so setEnabled(true) during a press does not cancel
  // it.
  if (value == enabled()) return;
  if (value)
    setViewAndState(ViewMode::Default, State::Idle);
  else
    setViewAndState(ViewMode::Disabled, State::Disabled);
}

void BaseButtonController::setState(ViewMode value) {
  // This also enables a disabled button, because enabled() is read from the view mode.
  if (value == ViewMode::Default) setViewAndState(ViewMode::Default, State::Idle);
}

void BaseButtonController::startPress() {
  // Sent before the state changes, so listeners of the start still see activated() as it was.
  signal(BUTTON_START_PRESSED);
  setViewAndState(ViewMode::Hover, State::Activated);
  if (m_isLongPressedAsClick)
    TimeProcessor::setFreezableTimeout(this, &BaseButtonController::onLongPressTimeout, LONG_PRESS_FIRST_MS);
}

void BaseButtonController::releasePress(ViewMode mode, State state) {
  signal(BUTTON_END_PRESSED);
  setViewAndState(mode, state);
  signal(BUTTON_PRESSED);  // its listeners read the new state (a check box's `checked`)
}

void BaseButtonController::cancelPressWhenOff(const engine::Touch& touch) {
  // Only a running press can be cancelled. Sliding back on does not resume it, as a press starts
  // on Began alone.
  if (m_buttonState != State::Activated || isOver(touch)) return;
  signal(BUTTON_END_PRESSED);
  setViewAndState(ViewMode::Default, State::Idle);
}

bool BaseButtonController::isOver(const engine::Touch& touch) const {
  const engine::Container* parent = m_displayObject->parent();
  const engine::Point p = parent ? touch.location(*parent) : touch.global;
  // The rectangle is laid around the parent's origin by the pivot: size 100 by 40 with pivot (50,
  // 20) covers x from -50 to 50 and y from -20 to 20. The object's own position is not added, so
  // the test fits an object standing at its parent's origin.
  const float left = -m_displayObject->pivotX();
  const float top = -m_displayObject->pivotY();
  return p.x >= left && p.x <= m_buttonWidth + left && p.y >= top && p.y <= m_buttonHeight + top;
}

void BaseButtonController::onTouch(engine::Event& event) {
  // The lock and the disabled state drop the whole notice, including moves and releases, so the
  // state stays as it was.
  if (GameGlobs::isAllTouchEventsDisabled() || m_buttonState == State::Disabled) return;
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
      // A touch-down in a state that takes no press is ignored, and the finger's later release
      // still reaches handleRelease.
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
  if (m_buttonState != State::Activated) return;
  signal(BUTTON_PRESSED);
  // Armed again after each repeat: a press held for 1250 ms signals at about 1000, 1100 and 1200
  // ms. If a listener has just ended the press, one more timeout comes and stops at the check
  // above.
  TimeProcessor::setFreezableTimeout(this, &BaseButtonController::onLongPressTimeout, LONG_PRESS_REPEAT_MS);
}

const char* textOf(BaseButtonController::ViewMode mode) {
  using Mode = BaseButtonController::ViewMode;
  switch (mode) {
    case Mode::Default:
      return GameConst::DEFAULT;
    case Mode::Hover:
      return "hover";
    case Mode::Down:
      return "down";
    case Mode::DownFixed:
      return "downFixed";
    case Mode::Disabled:
      return GameConst::DISABLED;
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new mode is not handled.
  return GameConst::DEFAULT;
}

const char* textOf(BaseButtonController::State state) {
  using State = BaseButtonController::State;
  switch (state) {
    case State::Idle:
      return GameConst::IDLE;
    case State::Activated:
      return "activated";
    case State::Clicked:
      return "clicked";
    case State::DownFixed:
      // Taken from the view mode's text so that the shared name is spelled in one place.
      return textOf(BaseButtonController::ViewMode::DownFixed);
    case State::Disabled:
      return GameConst::DISABLED;
  }
  return GameConst::IDLE;
}

std::ostream& operator<<(std::ostream& out, BaseButtonController::ViewMode mode) { return out << textOf(mode); }
std::ostream& operator<<(std::ostream& out, BaseButtonController::State state) { return out << textOf(state); }

}  // namespace game

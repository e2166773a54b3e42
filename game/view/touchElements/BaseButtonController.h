#pragma once
// What the two button controllers share: the signals, view modes and states, the view-mode
// setter with its label hook, enabled/state/activated, the hit rectangle, the long press and
// the guard that ignores touches while the app's touch lock is on or the button is disabled,
// and the switch on the touch phase: a touch-down starts a press where the state takes one, a
// move off the button cancels it, a release ends it. Each controller says which states take a
// press (takesPress), what a release does (handleRelease), what a notice without its touch does
// (loseTouch), and shows its picture (showViewMode).
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "game/utils/Value.h"

namespace game {

class BaseButtonController : public engine::EventDispatcher {
 public:
  // Signals: events without data that do not bubble.
  static constexpr const char* BUTTON_START_PRESSED = "buttonStartPressed";
  static constexpr const char* BUTTON_END_PRESSED = "buttonEndPressed";
  static constexpr const char* BUTTON_PRESSED = "buttonPressed";
  // The look a button shows: its picture and its label's colour.
  enum class ViewMode { Default, Hover, Down, DownFixed, Disabled };
  // Where the touch state machine stands ("downFixed" and "disabled" are also view modes).
  enum class State { Idle, Activated, Clicked, DownFixed, Disabled };

  static constexpr int LONG_PRESS_FIRST_MS = 1000;
  static constexpr int LONG_PRESS_REPEAT_MS = 100;

  // Receives the label state: Default, Down or Disabled.
  using LabelUpdateFunction = std::function<void(ViewMode labelState)>;

  ~BaseButtonController() override;

  bool enabled() const { return m_viewMode != ViewMode::Disabled; }
  void setEnabled(bool value);
  // Default resets to the idle look; any other mode is ignored.
  void setState(ViewMode value);
  bool activated() const { return m_buttonState == State::Activated; }
  State buttonState() const { return m_buttonState; }
  ViewMode viewMode() const { return m_viewMode; }
  void setViewMode(ViewMode mode);
  void setLabelUpdate(LabelUpdateFunction hook) { m_labelUpdateFunction = std::move(hook); }
  virtual void update(const Value& /*params*/) {}
  const Value& params() const { return m_params; }

  // Sends one of the three signals (also used by a press made by code).
  void signal(const char* type) { dispatchEventWith(type); }

  // The owning view goes away: stop listening to touches, drop the pending long-press
  // timeouts and every listener, forget the label hook. Idempotent.
  void dispose();

 protected:
  BaseButtonController(engine::DisplayObject& button, Value params);

  // Whether a touch-down in the current state starts a press.
  virtual bool takesPress() const { return m_buttonState == State::Idle; }
  // The finger lifted, in whatever state the button is.
  virtual void handleRelease() = 0;
  // A notice without our touch: the press lets go silently.
  virtual void loseTouch() { setViewAndState(ViewMode::Default, State::Idle); }
  // Shows the picture of a view mode (the frame of a clip; nothing for an invisible quad).
  virtual void showViewMode(ViewMode /*mode*/) {}

  void setViewAndState(ViewMode mode, State state);
  // The accepted touch-down: start signal, pressed look, armed long press.
  void startPress();
  // The release of an accepted press: end signal, the new look and state, then the press.
  void releasePress(ViewMode mode, State state);
  // The finger slid off: the press is cancelled without a press signal.
  void cancelPressWhenOff(const engine::Touch& touch);
  // Inside the display object's rectangle (edges included), in its parent's space.
  bool isOver(const engine::Touch& touch) const;

  Value m_params;
  State m_buttonState = State::Idle;
  ViewMode m_viewMode = ViewMode::Default;
  bool m_isLongPressedAsClick = false;
  float m_buttonWidth = 0;
  float m_buttonHeight = 0;
  LabelUpdateFunction m_labelUpdateFunction;

 private:
  void onTouch(engine::Event& event);
  // After the guard; no touch means the notice carried none of ours.
  void handleTouch(const std::optional<engine::Touch>& touch);
  void onLongPressTimeout();

  engine::DisplayObject* m_displayObject;
  std::weak_ptr<engine::EventDispatcher> m_displayObjectLife;  // the object may go first
  bool m_isDisposed = false;
};

// "default", "hover", "down", "downFixed", "disabled"; "idle", "activated", "clicked".
const char* textOf(BaseButtonController::ViewMode mode);
const char* textOf(BaseButtonController::State state);
std::ostream& operator<<(std::ostream& out, BaseButtonController::ViewMode mode);
std::ostream& operator<<(std::ostream& out, BaseButtonController::State state);

}  // namespace game

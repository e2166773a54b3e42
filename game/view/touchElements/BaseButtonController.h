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
  // View modes.
  static constexpr const char* DEFAULT = "default";
  static constexpr const char* HOVER = "hover";
  static constexpr const char* DOWN = "down";
  static constexpr const char* DOWN_FIXED = "downFixed";
  static constexpr const char* DISABLED = "disabled";
  // States ("downFixed" and "disabled" are shared with the view modes).
  static constexpr const char* IDLE = "idle";
  static constexpr const char* ACTIVATED = "activated";
  static constexpr const char* CLICKED = "clicked";

  static constexpr int LONG_PRESS_FIRST_MS = 1000;
  static constexpr int LONG_PRESS_REPEAT_MS = 100;

  // Receives the label state: "default", "down" or "disabled".
  using LabelUpdateFunction = std::function<void(const std::string&)>;

  ~BaseButtonController() override;

  bool enabled() const { return m_viewMode != DISABLED; }
  void setEnabled(bool value);
  // "default" resets to the idle look; any other value is ignored.
  void setState(const std::string& value);
  bool activated() const { return m_buttonState == ACTIVATED; }
  const std::string& buttonState() const { return m_buttonState; }
  const std::string& viewMode() const { return m_viewMode; }
  void setViewMode(const std::string& mode);
  void setLabelUpdate(LabelUpdateFunction hook) { m_labelUpdateFunction = std::move(hook); }
  virtual void update(const Value& params) {}
  const Value& params() const { return m_params; }

  // Sends one of the three signals (also used by a press made by code).
  void signal(const char* type) { dispatchEventWith(type); }

  // The owning view goes away: stop listening to touches, drop the pending long-press
  // timeouts and every listener, forget the label hook. Idempotent.
  void dispose();

 protected:
  BaseButtonController(engine::DisplayObject& button, Value params);

  // Whether a touch-down in the current state starts a press.
  virtual bool takesPress() const { return m_buttonState == IDLE; }
  // The finger lifted, in whatever state the button is.
  virtual void handleRelease() = 0;
  // A notice without our touch: the press lets go silently.
  virtual void loseTouch() { setViewAndState(DEFAULT, IDLE); }
  // Shows the picture of a view mode (the frame of a clip; nothing for an invisible quad).
  virtual void showViewMode(const std::string& mode) {}

  void setViewAndState(const char* mode, const char* state);
  // The accepted touch-down: start signal, pressed look, armed long press.
  void startPress();
  // The release of an accepted press: end signal, the new look and state, then the press.
  void releasePress(const char* mode, const char* state);
  // The finger slid off: the press is cancelled without a press signal.
  void cancelPressWhenOff(const engine::Touch& touch);
  // Inside the display object's rectangle (edges included), in its parent's space.
  bool isOver(const engine::Touch& touch) const;

  Value m_params;
  std::string m_buttonState = IDLE;
  std::string m_viewMode = DEFAULT;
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

}  // namespace game

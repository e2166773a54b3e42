#pragma once
// The touch state machine of a textured button: drives a clip of three frames (normal,
// pressed, disabled) and knows the check-box rule. A check box is checked at the release of
// a press and unchecked at the release of the next touch, which sends "buttonPressed" only.
#include "engine/display/FrameClip.h"
#include "game/view/touchElements/BaseButtonController.h"

namespace game {

class ButtonController : public BaseButtonController {
 public:
  // The clip is the view's; the controller listens to its touch notices for its whole life.
  explicit ButtonController(engine::FrameClip* buttonMC, Value params = {});

  // A check box in the state "downFixed".
  bool checked() const { return m_isCheckBox && m_buttonState == State::DownFixed; }
  // Check boxes only; no signal.
  void setChecked(bool value);
  // {isChecked} sets `checked` when given.
  void update(const Value& params) override;
  void setIdleState(int frame) { m_idleState = frame; }
  void setDisabledState(int frame) { m_disabledState = frame; }
  // Shows a frame at once, without any change of view mode or state.
  void setFrame(int frame);
  bool isCheckBox() const { return m_isCheckBox; }

 protected:
  void handleRelease() override;
  void loseTouch() override;
  void showViewMode(ViewMode mode) override;

 private:
  static constexpr int PRESSED_FRAME = 1;

  engine::FrameClip* m_buttonMC;
  bool m_isCheckBox = false;
  int m_idleState = 0;
  int m_disabledState = 2;
};

}  // namespace game

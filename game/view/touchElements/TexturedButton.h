#pragma once
// A button drawn from three textures (normal, pressed, disabled) with an optional localized
// label; it can be a check box. Its origin is the picture's centre. The clip is never put on
// the frame clock: only the controller changes its frame.
//
// Params: {dispatchData, isCheckBox, isLongPressedAsClick, pressedY}; a label is set apart.
// A press dispatches "triggered" (not bubbling) with dispatchData or null as a game::Value.
#include <vector>

#include "engine/display/FrameClip.h"
#include "game/view/touchElements/BaseButton.h"
#include "game/view/touchElements/ButtonController.h"

namespace game {

class TexturedButton : public BaseButton {
 public:
  explicit TexturedButton(std::vector<engine::TexturePtr> textures, Value params = {});

  bool checked() const { return m_buttonController->checked(); }
  void setChecked(bool value) { m_buttonController->setChecked(value); }
  void setFrame(int frame) { m_buttonController->setFrame(frame); }
  void setIdleState(int frame) { m_buttonController->setIdleState(frame); }
  void setDisabledState(int frame) { m_buttonController->setDisabledState(frame); }
  // The label's text (nothing without a label).
  void setText(const std::string& value);

  engine::FrameClip* buttonMC() const { return m_buttonMC.get(); }
  ButtonController& controller() const { return *m_buttonController; }

 protected:
  BaseButtonController& buttonController() const override { return *m_buttonController; }
  engine::DisplayObject& picture() const override { return *m_buttonMC; }

 private:
  void onStartPressed();
  void onEndPressed();

  engine::FrameClipPtr m_buttonMC;
  std::shared_ptr<ButtonController> m_buttonController;
  double m_pressedY = 0;
};

}  // namespace game

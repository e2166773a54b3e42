#pragma once
// An invisible, touchable rectangle with an optional localized label: the close areas of the
// notices, the play-again area and the touch zones laid from data.
//
// Params (required): {width, height} in device pixels, isLeftTopPivot (origin at the top-left
// corner instead of the centre), dispatchData, isLongPressedAsClick.
// A press dispatches "triggered" (not bubbling) with dispatchData or null as a game::Value.
#include <string>

#include "engine/display/Quad.h"
#include "game/view/touchElements/BaseButton.h"
#include "game/view/touchElements/TransparentButtonController.h"

namespace game {

class TransparentButton : public BaseButton {
 public:
  explicit TransparentButton(Value params);

  // What the owner attaches (a touch zone's type).
  const std::string& type() const { return m_type; }
  void setType(std::string value) { m_type = std::move(value); }

  engine::Quad* quad() const { return m_quad.get(); }
  TransparentButtonController& controller() const { return *m_buttonController; }

 protected:
  BaseButtonController& buttonController() const override { return *m_buttonController; }
  engine::DisplayObject& picture() const override { return *m_quad; }

 private:
  std::shared_ptr<engine::Quad> m_quad;
  std::shared_ptr<TransparentButtonController> m_buttonController;
  std::string m_type;
};

}  // namespace game

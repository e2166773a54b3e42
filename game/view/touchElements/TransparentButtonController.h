#pragma once
// The touch state machine of an invisible button (a quad at alpha 0): no frames and no check
// box. After a press it rests in "clicked", which takes the next touch-down like "idle".
#include "engine/display/Quad.h"
#include "game/view/touchElements/BaseButtonController.h"

namespace game {

class TransparentButtonController : public BaseButtonController {
 public:
  explicit TransparentButtonController(engine::Quad* button, Value params = {});

 protected:
  bool takesPress() const override { return m_buttonState == State::Idle || m_buttonState == State::Clicked; }
  void handleRelease() override;
};

}  // namespace game

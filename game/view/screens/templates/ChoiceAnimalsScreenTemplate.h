#pragma once
// The choice screen's elements, in stacking order from the bottom: the background, the smoke
// over the chimney (its own 0.8 s fade, whatever the screen's appearance), the animals' scene,
// the touch layer with one zone per animal, and the back button. Built from the snapshot of
// the location progress taken at the build; all of it is released together on hide.
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/ChoiceAnimalsLocation.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/GameTouchLayer.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class ChoiceAnimalsScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  static constexpr const char* DATA_NAME = "choiceAnimalsData";
  static constexpr float SMOKE_FPS = 20;
  static constexpr double SMOKE_X = 884;  // design px, the smoke's centre
  static constexpr double SMOKE_Y = 71;

  struct Elements {
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<AssetAnimation> smoke;
    ChoiceAnimalsLocationPtr animalsAnimation;
    std::shared_ptr<GameTouchLayer> touchLayer;
    std::shared_ptr<TexturedButton> backButton;
    LocationStates locationsStates;  // as read at the build
  };
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  // The scene gets the overlay's hand-back; the model's isShowImmediately shows the screen at
  // once instead of fading it in.
  void setInterfaceElements() override;
  bool isHandBackByScene() const override { return true; }
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;
};

}  // namespace game

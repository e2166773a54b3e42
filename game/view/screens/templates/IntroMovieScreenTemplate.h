#pragma once
// The intro's elements: the movie scene, drawn at twice its design size from the design
// canvas's origin (a movie point (X, Y) lands at marginLeft + 2X / scale, marginTop + 2Y / scale),
// and the skip button, 100 design px from the screen's right edge and 40 from its bottom edge
// whatever the crop. They exist only while the intro is shown and are released together.
#include <memory>
#include <optional>

#include "game/view/locations/IntroMovieLocation.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class IntroMovieScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  static constexpr float MOVIE_SCALE = 2;
  static constexpr double SKIP_MARGIN_RIGHT = 100;  // design px
  static constexpr double SKIP_MARGIN_BOTTOM = 40;

  struct Elements {
    IntroMovieLocationPtr animalAnimation;
    std::shared_ptr<TexturedButton> skipButton;  // nullptr once taken off at the movie's end
  };
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  // The scene gets the overlay's hand-back and calls it once its bundle is in (or has failed).
  void setInterfaceElements() override;
  bool isHandBackByScene() const override { return true; }
  void removeInterfaceElements() override;
  // The skip button goes before the fading screen's assets are released under it.
  void removeSkipButton();

  std::optional<Elements> m_shown;
};

}  // namespace game

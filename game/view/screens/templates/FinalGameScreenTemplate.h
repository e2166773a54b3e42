#pragma once
// The final screen's elements: the background, the sparkle hint over the play-again area, and
// the play-again area itself, invisible but for its two-line label. Built whole on show; the
// hint then comes back every 4000 ms until the screen hides. Each build also asks for a store
// rating once the connection probe says the device is online.
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "game/assets/HelpSpot.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class FinalGameScreenTemplate : public ScreenBase {
 public:
  static constexpr double PLAY_AGAIN_X = 960;  // design px; the area's centre
  static constexpr double PLAY_AGAIN_Y = 300;
  static constexpr double PLAY_AGAIN_WIDTH = 600;
  static constexpr double PLAY_AGAIN_HEIGHT = 450;
  static constexpr double HINT_SIZE = 840;
  static constexpr std::uint32_t HINT_REPEAT = 4000;  // ms

  using ScreenBase::ScreenBase;

  // In stacking order from the bottom.
  struct Elements {
    std::shared_ptr<engine::Image> back;
    HelpParticlesPtr helpParticles;
    std::shared_ptr<TransparentButton> playAgainButton;
  };
  // nullptr while the screen is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }
  const HelpSpotPtr& hintSpot() const { return m_hintSpot; }

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;
  // One hint now, the next in HINT_REPEAT ms.
  void playHelpParticles();
  // Probes the connection; online, one significant event and then the rating window.
  static void showRatingDialog();

  std::optional<Elements> m_shown;

 private:
  HelpSpotPtr m_hintSpot = std::make_shared<HelpSpot>(HelpSpot{"playAgain", PLAY_AGAIN_X, PLAY_AGAIN_Y, HINT_SIZE});
};

}  // namespace game

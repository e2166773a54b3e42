#pragma once
// The transition overlay: covers everything at once and blocks every touch, asks for the
// next screen, waits until that screen is ready, then fades out over 0.8 s and only then
// lets touches through again. Each change of screen also retries a pending voice download.
#include "game/view/screens/templates/PreloadingScreenTemplate.h"

namespace game {

class PreloadingScreen : public PreloadingScreenTemplate {
 public:
  explicit PreloadingScreen(ScreenModel* model);
  // Builds the elements and starts hidden; call once owned by a shared pointer.
  void start();
  bool isFadingOut() const { return m_fade != 0; }

 private:
  // The overlay keeps its elements: a show covers and asks for the next screen, a hide
  // fades out.
  void onShow() override;
  void onHide() override;
  void onFadedOut();

  std::uint64_t m_fade = 0;
};

}  // namespace game

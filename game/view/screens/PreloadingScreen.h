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
  void onUpdate();
  void showByTween();
  void hideByTween();
  void onFadedOut();
  void hide();  // handed to the next screen as its onPreloadingCompleted

  std::uint64_t m_fade = 0;
};

}  // namespace game

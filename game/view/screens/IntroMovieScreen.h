#pragma once
// The intro movie: the film that opens every play-through, over "introSound", with the menu
// music silent. The skip button hides the intro and leads to the choice of animals through
// the overlay, with a click. When the movie plays to its end, the choice screen is asked for
// at once and shown directly, and the intro fades out over 0.5 s under it and then hides; the
// skip button is taken off when that fade starts, so nothing leads on twice.
#include "game/view/screens/templates/IntroMovieScreenTemplate.h"

namespace game {

class IntroMovieScreen : public IntroMovieScreenTemplate {
 public:
  static constexpr const char* INTRO_SOUND = "introSound";
  static constexpr double CLOSING_FADE_SECONDS = 0.5;

  explicit IntroMovieScreen(ScreenModel* model);
  // Listens to the model and starts hidden; call once owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override;
  void beforeBuild() override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onSkipButtonTriggered();
  void onFinishedGameHandler();

  bool m_isMovieEnded = false;
};

}  // namespace game

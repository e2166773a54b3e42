#pragma once
// The final screen, once all fourteen animals are completed: play again drops the
// play-through's completions and starts the intro movie again, with a click of its own (the
// screen flow adds one more when it routes the movie). It is the only way on: the screen has
// no back button. The menu music of the choice screen plays on.
#include "game/view/screens/templates/FinalGameScreenTemplate.h"

namespace game {

class FinalGameScreen : public FinalGameScreenTemplate {
 public:
  explicit FinalGameScreen(ScreenModel* model);
  // Listens to the model; call once owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override;
  std::vector<std::string> enqueueSingleList() const override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onPlayAgainButtonTriggered();
};

}  // namespace game

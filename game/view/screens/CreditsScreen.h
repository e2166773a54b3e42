#pragma once
// The credits screen, reached from the main menu through the overlay. It loads its own folder
// and the shared background file, fades in, and returns to the main menu through the overlay
// with a click on any tap (the close area above everything takes them all, the back button's
// included). It neither starts nor stops music: the menu loop plays on.
#include "game/view/screens/templates/CreditsScreenTemplate.h"

namespace game {

class CreditsScreen : public CreditsScreenTemplate {
 public:
  explicit CreditsScreen(ScreenModel* model);
  // Listens to the model; the screen starts visible but empty. Call once owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override;
  std::vector<std::string> enqueueSingleList() const override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onBackButtonTriggered();
};

}  // namespace game

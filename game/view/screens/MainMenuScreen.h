#pragma once
// The main menu: the hub every menu returns to. Each show starts the menu music that fits
// the music switch and drops the play-through's completions.
#include "game/view/screens/templates/MainMenuScreenTemplate.h"

namespace game {

class MainMenuScreen : public MainMenuScreenTemplate {
 public:
  explicit MainMenuScreen(ScreenModel* model);
  void start();  // call once owned by a shared pointer

 protected:
  std::string assetsFolder() const override;
  std::vector<std::string> enqueueSingleList() const override;
  void beforeBuild() override;
  void addListeners() override;
  void afterHandBack() override;
  void removeAll() override;

 private:
  void onPlay();
  void onLanguage();
  void onSettings();
  void onThanks();
};

}  // namespace game

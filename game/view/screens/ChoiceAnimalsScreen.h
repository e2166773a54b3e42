#pragma once
// The choice of animals: the map of the fourteen animals, the completed ones awake. A tap on
// an animal not yet completed opens its game through the overlay with a click; a tap on a
// completed one does nothing. The back button leads to the main menu. Once all fourteen are
// completed, the screen leaves for the final screen by itself 5000 ms after it was built
// (freezable, without a click); leaving by the back button first cancels that.
// Each show starts the menu music that fits the music switch.
#include "game/view/screens/templates/ChoiceAnimalsScreenTemplate.h"

namespace game {

class ChoiceAnimalsScreen : public ChoiceAnimalsScreenTemplate {
 public:
  static constexpr std::uint32_t FINAL_TIMEOUT = 5000;  // ms

  explicit ChoiceAnimalsScreen(ScreenModel* model);
  // Listens to the model and starts hidden; call once owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override;
  void beforeBuild() override;
  void addListeners() override;
  void afterHandBack() override;
  void removeAll() override;

 private:
  void onBackButtonTriggered();
  void onGameButtonTouched(const Value& report);
  void onGameFinalEnabled();
};

}  // namespace game

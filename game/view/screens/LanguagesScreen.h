#pragma once
// The language screen: the language list over its background, and a back button that leads
// to the main menu through the overlay. Notices the list calls up cover this screen, which
// stays shown beneath them.
#include "game/view/screens/templates/LanguagesScreenTemplate.h"

namespace game {

class LanguagesScreen : public LanguagesScreenTemplate {
 public:
  explicit LanguagesScreen(ScreenModel* model);
  void start();  // call once owned by a shared pointer

 protected:
  std::string assetsFolder() const override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onBack();
};

}  // namespace game

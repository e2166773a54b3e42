#pragma once
// A screen whose own elements are not built yet: it follows the whole screen protocol
// (loads its folder, fades in, hands back to the overlay, hides itself when asked), so the
// screen flow runs end to end while it shows nothing of its own.
#include <string>

#include "game/view/screens/templates/ScreenBase.h"

namespace game {

class PlaceholderScreen : public ScreenBase {
 public:
  // folder: the screen's asset folder ("" loads nothing); hidesWhenConstructed: the screens
  // that mark themselves hidden at construction.
  PlaceholderScreen(ScreenModel* model, std::string folder, bool hidesWhenConstructed);
  // Call once the screen is owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override { return m_folder; }

 private:
  std::string m_folder;
  bool m_hidesWhenConstructed;
};

}  // namespace game

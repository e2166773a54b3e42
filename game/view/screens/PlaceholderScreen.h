#pragma once
// The screen of a model key that has no screen class: it follows the whole screen protocol
// (loads what it loads, appears, hands back to the overlay, hides itself when asked), so the
// screen flow runs end to end while it shows nothing of its own.
#include <string>
#include <vector>

#include "game/view/screens/templates/ScreenBase.h"

namespace game {

class PlaceholderScreen : public ScreenBase {
 public:
  struct Setup {
    std::string pathName;               // a folder or a single file, relative to the installed directory
    std::vector<std::string> singles;   // further single files
    bool hidesWhenConstructed = true;
  };

  PlaceholderScreen(ScreenModel* model, Setup setup);
  // Call once the screen is owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override { return m_setup.pathName; }
  Value enqueueSingleList() const override;

 private:
  Setup m_setup;
};

}  // namespace game

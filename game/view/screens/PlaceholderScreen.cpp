#include "game/view/screens/PlaceholderScreen.h"

#include "game/configs/GameConfig.h"

namespace game {

PlaceholderScreen::PlaceholderScreen(ScreenModel* model, std::string folder, bool hidesWhenConstructed)
    : ScreenBase(model),
      m_folder(folder.empty() ? "" : GameConfig::getAssetsPathToDirectory(folder)),
      m_hidesWhenConstructed(hidesWhenConstructed) {}

void PlaceholderScreen::start() {
  listenToModel();
  if (m_hidesWhenConstructed) {
    hideScreen();
    setVisible(false);
  }
}

}  // namespace game

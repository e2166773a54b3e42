#include "game/view/core/ScreenFactory.h"

#include <map>

#include "game/model/screens/ScreenModel.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "game/view/screens/PlaceholderScreen.h"

namespace game {
namespace {
template <class Screen, class... Args>
std::shared_ptr<engine::DisplayObject> make(const std::string& key, Args&&... args) {
  auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
  screen->setName(key);
  screen->start();  // listeners need the screen to be owned first
  return screen;
}

struct Placeholder {
  std::string folder;
  bool hidesWhenConstructed;
};
}  // namespace

std::shared_ptr<engine::DisplayObject> ScreenFactory::create(const std::string& key, ScreenModel* model) {
  if (key == "preloadingScreen") return make<PreloadingScreen>(key, model);
  if (key == "mainMenuScreen") return make<MainMenuScreen>(key, model);
  static const std::map<std::string, Placeholder> PLACEHOLDERS = {
      {"mainMenuScreen", {"mainMenu/", false}},          {"introMovieScreen", {"introMovie/", true}},
      {"choiceAnimalsScreen", {"choiceMenu/", true}},    {"languageScreen", {"languageMenu/", true}},
      {"finalGameScreen", {"animals/", false}},          {"settingsScreen", {"", false}},
      {"connectionControlScreen", {"", false}},          {"localizationControlScreen", {"", false}},
      {"specialThanksScreen", {"specialThanks/", false}}, {"preloadingScreen", {"", true}},
  };
  Placeholder p{"", true};
  if (auto it = PLACEHOLDERS.find(key); it != PLACEHOLDERS.end()) {
    p = it->second;
  } else if (key.ends_with("GameScreen")) {
    p = {key.substr(0, key.size() - std::string("GameScreen").size()) + "/", true};
  }
  return make<PlaceholderScreen>(key, model, p.folder, p.hidesWhenConstructed);
}

}  // namespace game

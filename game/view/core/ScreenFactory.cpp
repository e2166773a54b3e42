#include "game/view/core/ScreenFactory.h"

#include <map>

#include "game/model/screens/ScreenModel.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/PlaceholderScreen.h"

namespace game {
namespace {
struct Placeholder {
  std::string folder;
  bool hidesWhenConstructed;
};
}  // namespace

std::shared_ptr<engine::DisplayObject> ScreenFactory::create(const std::string& key, ScreenModel* model) {
  if (key == "mainMenuScreen") {
    auto screen = std::make_shared<MainMenuScreen>(model);
    screen->setName(key);
    screen->start();
    return screen;
  }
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
  auto screen = std::make_shared<PlaceholderScreen>(model, p.folder, p.hidesWhenConstructed);
  screen->setName(key);
  screen->start();
  return screen;
}

}  // namespace game

#include "game/view/core/ScreenFactory.h"

#include "game/configs/AnimalTable.h"
#include "game/configs/GameConfig.h"
#include "game/model/games/GameScreenModel.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "game/view/screens/LanguagesScreen.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "game/view/screens/PlaceholderScreen.h"

namespace game {
namespace {
template <class Screen>
std::shared_ptr<engine::DisplayObject> started(const std::string& key, std::shared_ptr<Screen> screen) {
  screen->setName(key);
  screen->start();  // listeners need the screen to be owned first
  return screen;
}

template <class Screen, class... Args>
std::shared_ptr<engine::DisplayObject> make(const std::string& key, Args&&... args) {
  return started(key, std::make_shared<Screen>(std::forward<Args>(args)...));
}

}  // namespace

std::shared_ptr<engine::DisplayObject> ScreenFactory::create(const std::string& key, ScreenModel* model) {
  if (key == "preloadingScreen") return make<PreloadingScreen>(key, model);
  if (key == "mainMenuScreen") return make<MainMenuScreen>(key, model);
  if (key == "languageScreen") return make<LanguagesScreen>(key, model);
  // Each animal's own screen class, made by its row.
  if (const AnimalRow* animal = AnimalTable::byModelKey(key))
    return started(key, animal->makeScreen(dynamic_cast<GameScreenModel*>(model), *animal));
  using Setup = PlaceholderScreen::Setup;
  const auto folder = [](const std::string& name) { return GameConfig::getAssetsPathToDirectory(name); };
  const std::string market = GameConfig::getPathToDirectory(GameConfig::GREEN_BACKGROUND_ASSET_PATH);
  Setup setup;
  if (key == "introMovieScreen") return make<IntroMovieScreen>(key, model);
  if (key == "choiceAnimalsScreen") return make<ChoiceAnimalsScreen>(key, model);
  else if (key == "finalGameScreen") setup = {true, folder(GameConfig::ANIMALS_PATH), {market}, false, false};
  else if (key == "settingsScreen") setup = {true, market, {}, false, false};
  else if (key == "specialThanksScreen") setup = {true, folder(GameConfig::SPECIAL_THANKS_PATH), {market}, false, false};
  else if (key == "connectionControlScreen" || key == "localizationControlScreen") setup = {false, "", {}, false, true};
  return make<PlaceholderScreen>(key, model, std::move(setup));
}

}  // namespace game

/*
 * Turns a model key into a started screen by comparing it with the fixed names and the animal
 * table; the first match wins. The helpers above create construct the screen in a shared pointer,
 * name it after the key and start it, so the caller receives a screen that is already listening.
 */
#include "game/view/core/ScreenFactory.h"

#include "game/configs/AnimalTable.h"
#include "game/configs/GameConfig.h"
#include "game/model/games/GameScreenModel.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/core/AnimalSceneFactory.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/ConnectionControlScreen.h"
#include "game/view/screens/FinalGameScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "game/view/screens/LocalizationControlScreen.h"
#include "game/view/screens/LanguagesScreen.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "game/view/screens/PlaceholderScreen.h"
#include "game/view/screens/CreditsScreen.h"
#include "game/view/screens/SettingsScreen.h"

namespace game {
namespace {
template <class Screen>
std::shared_ptr<engine::DisplayObject> started(const std::string& key, std::shared_ptr<Screen> screen) {
  screen->setName(key);
  screen->start();  // listeners need the screen to be owned first
  return screen;
}

// The key serves only as the screen's name and is not passed to its constructor; the remaining
// arguments are forwarded as they came.
template <class Screen, class... Args>
std::shared_ptr<engine::DisplayObject> make(const std::string& key, Args&&... args) {
  return started(key, std::make_shared<Screen>(std::forward<Args>(args)...));
}

}  // namespace

// For an animal key the model is cast to GameScreenModel, which gives null when the model is null
// or of another type. The key "settingsScreen", for example, fails the first three comparisons, is
// looked up among the animals, and then reaches its own line.
std::shared_ptr<engine::DisplayObject> ScreenFactory::create(const std::string& key, ScreenModel* model) {
  if (key == "preloadingScreen") return make<PreloadingScreen>(key, model);
  if (key == "mainMenuScreen") return make<MainMenuScreen>(key, model);
  if (key == "languageScreen") return make<LanguagesScreen>(key, model);
  // Each animal's screen, laid out by its row, on its scene class.
  if (const AnimalRow* animal = AnimalTable::byModelKey(key))
    return make<AnimalGameScreen>(key, dynamic_cast<GameScreenModel*>(model), *animal, AnimalSceneFactory::of(*animal));
  if (key == "introMovieScreen") return make<IntroMovieScreen>(key, model);
  if (key == "choiceAnimalsScreen") return make<ChoiceAnimalsScreen>(key, model);
  if (key == "specialThanksScreen") return make<CreditsScreen>(key, model);
  if (key == "connectionControlScreen") return make<ConnectionControlScreen>(key, model);
  if (key == "localizationControlScreen") return make<LocalizationControlScreen>(key, model);
  if (key == "finalGameScreen") return make<FinalGameScreen>(key, model);
  if (key == "settingsScreen") return make<SettingsScreen>(key, model);
  // Reached when nothing above matched, so the result is never null.
  return make<PlaceholderScreen>(key, model, PlaceholderScreen::Setup{});
}

}  // namespace game

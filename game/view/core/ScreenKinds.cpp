/*
 * Holds the table that joins each screen's route (model key, gui event type, click flag) to a
 * function that makes the screen, and checks such a table against the models. The menu screens are
 * listed by hand, while the animal screens come from AnimalTable, so a new animal row gets its
 * entry without a change here. AppView runs the check before it creates the engine and quits if it
 * reports anything.
 */
#include "game/view/core/ScreenKinds.h"

#include <set>

#include "game/GameConst.h"
#include "game/configs/AnimalTable.h"
#include "game/model/Model.h"
#include "game/model/games/GameScreenModel.h"
#include "game/view/core/AnimalSceneFactory.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/ConnectionControlScreen.h"
#include "game/view/screens/CreditsScreen.h"
#include "game/view/screens/FinalGameScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "game/view/screens/LanguagesScreen.h"
#include "game/view/screens/LocalizationControlScreen.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "game/view/screens/SettingsScreen.h"

namespace game {
namespace {

constexpr bool CLICKS = true;
constexpr bool NO_CLICK = false;

// The name is set before start, so code run by start already sees it.
template <class Screen>
std::shared_ptr<engine::DisplayObject> started(const std::string& key, std::shared_ptr<Screen> screen) {
  screen->setName(key);
  screen->start();  // listeners need the screen to be owned first
  return screen;
}

// The maker captures the key by value, because it runs long after the parameter is gone. The last
// route field is false here and true for animals.
template <class Screen>
ScreenKind menuKind(const std::string& modelKey, const std::string& eventType, bool playsClick) {
  return {{modelKey, eventType, playsClick, false},
          [modelKey](ScreenModel* model) { return started(modelKey, std::make_shared<Screen>(model)); }};
}

// Each animal's screen, laid out by its row, on its scene class.
ScreenKind animalKind(const AnimalRow& animal) {
  // Captures the row itself by reference, so the row must outlive the kind, which rows() keeps
  // until the program ends. A model that is not a GameScreenModel reaches the screen as null.
  return {{animal.names.modelKey, animal.names.guiEvent, NO_CLICK, true}, [&animal](ScreenModel* model) {
            return started(animal.names.modelKey,
                           std::make_shared<AnimalGameScreen>(dynamic_cast<GameScreenModel*>(model), animal,
                                                              AnimalSceneFactory::of(animal)));
          }};
}

}  // namespace

// Built once, on the first call; later calls return the same list, so references to its entries
// stay valid.
const std::vector<ScreenKind>& ScreenKinds::rows() {
  static const std::vector<ScreenKind> kinds = [] {
    std::vector<ScreenKind> k = {
        menuKind<MainMenuScreen>("mainMenuScreen", GameConst::MAIN_MENU, NO_CLICK),
        menuKind<IntroMovieScreen>("introMovieScreen", GameConst::BTN_PLAY, CLICKS),
        menuKind<ChoiceAnimalsScreen>("choiceAnimalsScreen", GameConst::CHOICE_ANIMALS_SCREEN, NO_CLICK),
        menuKind<LanguagesScreen>("languageScreen", GameConst::BTN_LANGUAGE, CLICKS),
        menuKind<FinalGameScreen>("finalGameScreen", GameConst::FINAL_GAME_SCREEN, NO_CLICK),
        menuKind<SettingsScreen>("settingsScreen", GameConst::BTN_SETTINGS, CLICKS),
        menuKind<ConnectionControlScreen>("connectionControlScreen", GameConst::CONNECTION_CONTROL_SCREEN, NO_CLICK),
        menuKind<LocalizationControlScreen>("localizationControlScreen", GameConst::LOCALIZATION_CONTROL_SCREEN,
                                            NO_CLICK),
        menuKind<CreditsScreen>("specialThanksScreen", GameConst::BTN_THANKS, CLICKS),
    };
    for (const AnimalRow& animal : AnimalTable::rows()) k.push_back(animalKind(animal));
    k.push_back(menuKind<PreloadingScreen>("preloadingScreen", GameConst::PRELOADING_SCREEN, NO_CLICK));
    return k;
  }();
  return kinds;
}

// Copies the routes in table order, without the makers.
std::vector<ScreenRoute> ScreenKinds::routes() {
  std::vector<ScreenRoute> routes;
  for (const ScreenKind& kind : rows()) routes.push_back(kind.route);
  return routes;
}

// Collects every mismatch instead of stopping at the first, so one run shows them all; an empty
// result means that table and models agree. For example, two kinds with the key "a", different
// event types, valid makers and no model for "a" give three messages: one for the repeated key and
// two for the missing model.
std::vector<std::string> ScreenKinds::problems(const std::vector<ScreenKind>& kinds, const Model& model) {
  std::vector<std::string> found;
  std::set<std::string> keys, types;
  for (const ScreenKind& kind : kinds) {
    const std::string& key = kind.route.modelKey;
    // insert reports false in second when the value was already in the set, so a repeat is found
    // while the sets are being filled.
    if (!keys.insert(key).second) found.push_back("the model key \"" + key + "\" has two screens");
    if (!types.insert(kind.route.eventType).second)
      found.push_back("the gui event type \"" + kind.route.eventType + "\" shows two screens");
    if (!kind.make) found.push_back("the screen of \"" + key + "\" has no maker");
    if (!model.getModel(key)) found.push_back("the screen of \"" + key + "\" has no model");
  }
  // The opposite direction: a model route whose key no kind has. It needs the complete key set, so
  // it runs after the loop above.
  for (const ScreenRoute& route : model.routes())
    if (!keys.count(route.modelKey)) found.push_back("the model \"" + route.modelKey + "\" has no screen");
  return found;
}

}  // namespace game

#include "game/model/Model.h"

#include "game/configs/AnimalTable.h"
#include "game/model/games/GameScreenModel.h"

namespace game {

const std::vector<Model::Route>& Model::routes() {
  static const std::vector<Route> table = [] {
    std::vector<Route> t = {
        {"mainMenu", "mainMenuScreen", false},
        {"btnPlay", "introMovieScreen", true},
        {"choiceAnimalsScreen", "choiceAnimalsScreen", false},
        {"btnLanguage", "languageScreen", true},
        {"btnSettings", "settingsScreen", true},
        {"preloadingScreen", "preloadingScreen", false},
        {"connectionControlScreen", "connectionControlScreen", false},
        {"localizationControlScreen", "localizationControlScreen", false},
        {"btnThanks", "specialThanksScreen", true},
        {"finalGameScreen", "finalGameScreen", false},
    };
    for (const AnimalRow& animal : AnimalTable::rows())
      t.push_back({animal.names.guiEvent, animal.names.modelKey, false});
    return t;
  }();
  return table;
}

const Model::Route* Model::routeOf(const std::string& eventType) {
  for (const Route& r : routes())
    if (r.eventType == eventType) return &r;
  return nullptr;
}

Model::Model() {
  for (const Route& r : routes()) {
    const bool isGame = AnimalTable::byModelKey(r.modelKey) != nullptr;
    m_models[r.modelKey] = isGame ? std::make_shared<GameScreenModel>() : std::make_shared<ScreenModel>();
  }
}

ScreenModel* Model::getModel(const std::string& key) const {
  auto it = m_models.find(key);
  return it == m_models.end() ? nullptr : it->second.get();
}

}  // namespace game

#include "game/model/Model.h"

#include <cctype>

#include "game/model/games/GameScreenModel.h"

namespace game {

const std::vector<std::string>& Model::animals() {
  static const std::vector<std::string> list = {"sheep",  "cat",    "dog",       "hamster", "pecker",
                                                "mouse",  "pigCow", "rabbit",    "ladybug", "spider",
                                                "butterfly", "frog", "fish",     "bee"};
  return list;
}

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
    for (const std::string& animal : animals()) {
      std::string capital = animal;
      capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
      t.push_back({"btn" + capital + "Game", animal + "GameScreen", false});
    }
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
    const bool isGame = r.modelKey.ends_with("GameScreen");
    m_models[r.modelKey] = isGame ? std::make_shared<GameScreenModel>() : std::make_shared<ScreenModel>();
  }
}

ScreenModel* Model::getModel(const std::string& key) const {
  auto it = m_models.find(key);
  return it == m_models.end() ? nullptr : it->second.get();
}

}  // namespace game

#include "game/view/core/templates/GameViewTemplate.h"

#include "game/configs/AnimalTable.h"
#include "game/model/Model.h"
#include "game/view/core/ScreenFactory.h"

namespace game {

const std::vector<std::string>& GameViewTemplate::stackingOrder() {
  static const std::vector<std::string> order = [] {
    std::vector<std::string> keys = {"mainMenuScreen",          "introMovieScreen",          "choiceAnimalsScreen",
                                     "languageScreen",          "finalGameScreen",           "settingsScreen",
                                     "connectionControlScreen", "localizationControlScreen", "specialThanksScreen"};
    for (const AnimalRow& animal : AnimalTable::rows()) keys.push_back(animal.names.modelKey);
    keys.push_back("preloadingScreen");
    return keys;
  }();
  return order;
}

engine::DisplayObject* GameViewTemplate::view(const std::string& key) const {
  auto it = m_views.find(key);
  return it == m_views.end() ? nullptr : it->second.get();
}

std::shared_ptr<engine::DisplayObject> GameViewTemplate::createView(const std::string& key, Model& model) {
  return ScreenFactory::create(key, model.getModel(key));
}

void GameViewTemplate::buildView(std::function<void()> onFinishBuild) {
  for (const std::string& key : stackingOrder()) {
    auto view = createView(key, *m_model);
    m_views[key] = view;
    addChild(view);
  }
  if (onFinishBuild) onFinishBuild();
}

}  // namespace game

#include "game/core/GameCore.h"

#include "game/GameConst.h"
#include "game/StartupParams.h"
#include "game/core/VoiceCheck.h"
#include "game/utils/Utils.h"
#include "game/view/core/AppView.h"

namespace game {

GameCore::GameCore(std::shared_ptr<StartupParams> params) : m_params(std::move(params)) {
  m_params->onViewBuildCompleted = [this] { onViewBuildCompleted(); };
  m_appView = std::make_unique<AppView>(m_model, m_params);
  m_appView->addEventListener(GameConst::GUI_EVENT, this, &GameCore::onGuiEvent);
}

GameCore::~GameCore() = default;

void GameCore::show(const std::string& modelKey, Value data) {
  ScreenModel* model = m_model.getModel(modelKey);
  if (!model) return;
  if (!data.isObject()) data = Value::object();
  model->setState(GameConst::SHOW);
  model->setData(data);
  model->data().set("action", GameConst::SHOW);
  model->update();
}

void GameCore::onGuiEvent() {
  // Read once: a nested gui event replaces the relayed record while this one is handled.
  const Value record = m_appView->eventData();
  const std::string type = Utils::getStringPropertyFromObject(record, "type", "");
  if (type.empty()) return;
  const Model::Route* route = Model::routeOf(type);
  if (!route) return;
  Value data = Utils::getObjPropertyFromObject(record, "data", Value::object());
  if (route->playsClick) VoiceCheck::playClick();
  show(route->modelKey, data);
}

void GameCore::onViewBuildCompleted() {
  show("mainMenuScreen");
  checkVoicePrompts();
}

void GameCore::checkVoicePrompts() {
  VoiceCheck::run([this] { show("connectionControlScreen"); });
}

}  // namespace game

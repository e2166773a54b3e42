/*
 * Connects the view's events to the screen models. A gui event is looked up in the model's routes
 * and ends in show(), which the end of the view's build and the connection notice use too.
 */
#include "game/core/GameCore.h"

#include "game/GameConst.h"
#include "game/StartupParams.h"
#include "game/core/VoiceCheck.h"
#include "game/view/core/AppView.h"
#include "game/view/core/ScreenKinds.h"

namespace game {

GameCore::GameCore(std::shared_ptr<StartupParams> params)
    : m_model(ScreenKinds::routes()), m_params(std::move(params)) {
  // Set before the view receives the params, so the callback is in place whenever the build
  // reports its end.
  m_params->onViewBuildCompleted = [this] { onViewBuildCompleted(); };
  m_appView = std::make_unique<AppView>(m_model, m_params);
  m_appView->addEventListener(GameConst::GUI_EVENT, this, &GameCore::onGuiEvent);
}

// Defined here because the unique_ptr needs the complete AppView type, which the header only
// declares.
GameCore::~GameCore() = default;

// An unknown key is ignored. State and data are both written before update(), so whoever reacts to
// it finds them complete.
void GameCore::show(const std::string& modelKey, ScreenData data) {
  ScreenModel* model = m_model.getModel(modelKey);
  if (!model) return;
  data.action = ScreenAction::Show;
  model->setState(ScreenState::Show);
  model->setData(std::move(data));
  model->update();
}

void GameCore::onGuiEvent() {
  // Read once: a nested gui event replaces the relayed record while this one is handled.
  GuiEvent record = m_appView->eventData();
  if (record.type.empty()) return;
  const ScreenRoute* route = m_model.routeOf(record.type);
  if (!route) return;
  if (route->playsClick) VoiceCheck::playClick();
  show(route->modelKey, std::move(record.data));
}

void GameCore::onViewBuildCompleted() {
  show("mainMenuScreen");
  checkVoicePrompts();
}

void GameCore::checkVoicePrompts() {
  VoiceCheck::run([this] { show("connectionControlScreen"); });
}

}  // namespace game

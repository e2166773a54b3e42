/*
 * Each helper works through the models and views that GameLaunch looks up by key, so a key must
 * name an existing screen.
 */
#include "tests/game/view/screens/ScreenFlowSupport.h"

#include "engine/display/DisplayObject.h"
#include "game/GameConst.h"
#include "game/model/GuiEvent.h"
#include "game/model/Model.h"
#include "game/model/screens/ScreenModel.h"

namespace game::support {

std::string overlayNextState(GameLaunch& game) {
  return game.screenModel(GameConst::PRELOADING_SCREEN)->data().nextState;
}

// Changes only the state and the action, leaving the other data fields as they were; both are set
// before update() so that it runs with the pair in agreement.
void hideScreen(GameLaunch& game, const std::string& modelKey) {
  ScreenModel* model = game.screenModel(modelKey);
  model->setState(ScreenState::Hide);
  model->data().action = ScreenAction::Hide;
  model->update();
}

void sendGuiEvent(GameLaunch& game, const std::string& fromKey, const std::string& type, ScreenData data) {
  game.view<engine::DisplayObject>(fromKey)->dispatchEventWith(GameConst::GUI_EVENT, true,
                                                               GuiEvent{type, std::move(data)});
}

// One key finds both the model to hide and the view that sends the event, so that view must still
// be found after hiding.
void leaveThroughOverlay(GameLaunch& game, const std::string& fromKey, const std::string& nextState) {
  hideScreen(game, fromKey);
  sendGuiEvent(game, fromKey, GameConst::PRELOADING_SCREEN, {.nextState = nextState});
}

// A box at x 100 with width 40 gives x 120.
engine::Point centreOf(const engine::DisplayObject& object) {
  const engine::Rect r = object.bounds(nullptr);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace game::support

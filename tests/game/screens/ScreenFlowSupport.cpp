/*
 * Drives screen changes from a test without taps: it writes states straight into the screen models
 * and dispatches GUI events from a view, so that a screen can be left through the preloading
 * overlay and the state the overlay goes to next can be read.
 */
#include "tests/game/screens/ScreenFlowSupport.h"

#include "engine/display/DisplayObject.h"
#include "game/GameConst.h"
#include "game/model/Model.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Utils.h"

namespace game::support {

std::string overlayNextState(GameLaunch& game) {
  return Utils::getStringPropertyFromObject(game.screenModel(GameConst::PRELOADING_SCREEN)->data(), "nextState", "");
}

void hideScreen(GameLaunch& game, const std::string& modelKey) {
  ScreenModel* model = game.screenModel(modelKey);
  // The state goes both on the model and into its data; update() comes last, when both are in
  // place.
  model->setState(GameConst::HIDE);
  model->data().set("action", GameConst::HIDE);
  model->update();
}

void sendGuiEvent(GameLaunch& game, const std::string& fromKey, const std::string& type, const Value& data) {
  Value record = Value::object();
  record.set("type", type);
  record.set("data", data);
  Value payload = Value::object();
  payload.set("eventData", record);
  game.view<engine::DisplayObject>(fromKey)->dispatchEventWith(GameConst::GUI_EVENT, true, payload);
}

void leaveThroughOverlay(GameLaunch& game, const std::string& fromKey, const std::string& nextState) {
  hideScreen(game, fromKey);
  Value data = Value::object();
  data.set("nextState", nextState);
  sendGuiEvent(game, fromKey, GameConst::PRELOADING_SCREEN, data);
}

engine::Point centreOf(const engine::DisplayObject& object) {
  // A rect at x 10 that is 40 wide gives x 30.
  const engine::Rect r = object.bounds(nullptr);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace game::support

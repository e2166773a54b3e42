#pragma once
// Every kind of screen, one row each, bottom to top as the views are stacked, the transition
// overlay on top: the route the screen flow takes to it (its model key, the gui event type that
// shows it, whether that type clicks, whether its model is a game screen's) and the maker of its
// view. The screen models and the routing of gui events (Model, from routes()) and the views
// (GameViewTemplate) are all built from these rows, so a screen is added by adding its row; the
// fourteen game screens are the animals' rows (AnimalTable), each on its scene class
// (AnimalSceneFactory).
//
// The view root checks the rows against the models before anything starts (AppView): a model
// that no row makes a view for, a row without a model or without a maker, or a key or type
// listed twice is traced and the game does not start, so the flow never asks for a screen that
// nothing would show.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "game/model/ScreenRoute.h"

namespace game {

class Model;
class ScreenModel;

struct ScreenKind {
  ScreenRoute route;
  // The view on its model, named by the model key and listening to the model.
  std::function<std::shared_ptr<engine::DisplayObject>(ScreenModel* model)> make;
};

class ScreenKinds {
 public:
  static const std::vector<ScreenKind>& rows();
  // The rows' routes, in the rows' order: what the screen models are made from.
  static std::vector<ScreenRoute> routes();
  // What keeps these rows and that model from working together, one line each; empty when
  // every model has exactly one row that makes its view.
  static std::vector<std::string> problems(const std::vector<ScreenKind>& kinds, const Model& model);
};

}  // namespace game

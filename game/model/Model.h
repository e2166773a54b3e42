#pragma once
// The screen models by key, one for each route, and the routes of the gui event types. The
// routes are the screen table's (ScreenKinds, where the views are made), handed in by the
// screen flow, so the model never sees the view.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/ScreenRoute.h"
#include "game/model/screens/ScreenModel.h"

namespace game {

class Model {
 public:
  explicit Model(std::vector<ScreenRoute> routes);
  // The model of that key, or nullptr for any other key.
  ScreenModel* getModel(const std::string& key) const;
  // The route of a gui event type, or nullptr when the type is not routed.
  const ScreenRoute* routeOf(std::string_view eventType) const;
  const std::vector<ScreenRoute>& routes() const { return m_routes; }

 private:
  std::vector<ScreenRoute> m_routes;
  std::map<std::string, std::shared_ptr<ScreenModel>, std::less<>> m_models;
};

}  // namespace game

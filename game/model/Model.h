#pragma once
// The 24 screen models by key, and the gui event type that shows each.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/screens/ScreenModel.h"

namespace game {

class Model {
 public:
  struct Route {
    std::string eventType;
    std::string modelKey;
    bool playsClick;
  };

  Model();
  // The model of that key, or nullptr for any other key.
  ScreenModel* getModel(const std::string& key) const;
  // The row of a gui event type, or nullptr when the type is not routed.
  static const Route* routeOf(const std::string& eventType);
  static const std::vector<Route>& routes();

 private:
  std::map<std::string, std::shared_ptr<ScreenModel>> m_models;
};

}  // namespace game

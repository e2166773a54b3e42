#pragma once
// The engine's root container: holds the first loading screen and the 24 screen views,
// built once in a fixed stacking order with the transition overlay on top.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"

namespace game {

class MainPreloader;
class Model;

class GameViewTemplate : public engine::Container {
 public:
  // The model keys bottom to top, as the views are stacked.
  static const std::vector<std::string>& stackingOrder();
  engine::DisplayObject* view(const std::string& key) const;

 protected:
  // Creates every view with its model, stores it under its key and adds it at once; then
  // calls onFinishBuild when it is set.
  virtual void buildView(std::function<void()> onFinishBuild);
  static std::shared_ptr<engine::DisplayObject> createView(const std::string& key, Model& model);

  Model* m_model = nullptr;
  std::shared_ptr<MainPreloader> m_preloader;
  std::map<std::string, std::shared_ptr<engine::DisplayObject>> m_views;
};

}  // namespace game

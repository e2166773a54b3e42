#pragma once
// The engine's root container: holds the first loading screen and one view per screen row,
// built once in the screen table's order (ScreenKinds), the transition overlay on top.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Container.h"

namespace game {

class MainPreloader;
class Model;

class GameViewTemplate : public engine::Container {
 public:
  engine::DisplayObject* view(const std::string& key) const;

 protected:
  // Creates every view with its model, stores it under its key and adds it at once; then
  // calls onFinishBuild when it is set.
  virtual void buildView(std::function<void()> onFinishBuild);

  Model* m_model = nullptr;
  std::shared_ptr<MainPreloader> m_preloader;
  std::map<std::string, std::shared_ptr<engine::DisplayObject>> m_views;
};

}  // namespace game

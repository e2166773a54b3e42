#pragma once
// The start-up parameters: made by the entry object and handed on, the same object, to App,
// GameCore and AppView.
#include <functional>
#include <memory>

namespace engine {
class Runtime;
}

namespace game {

class PreloaderLogo;

struct StartupParams {
  engine::Runtime* stage = nullptr;            // the runtime whose drawing area is the stage
  std::function<void()> onPreloaderCompleted;  // removes the black rectangle
  std::shared_ptr<PreloaderLogo> content;      // the configuration object, once loaded
  std::function<void()> onViewBuildCompleted;  // GameCore's, called once every view is built
};

}  // namespace game

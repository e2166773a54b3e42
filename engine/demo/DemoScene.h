#pragma once
// The engine demo: an image, labels in two fonts (one right to left), a running tween and
// a square that follows the finger. Shared by the demo executable and its golden test.
#include <memory>
#include <string>

#include "engine/display/Container.h"

namespace engine {

class Engine;

class DemoScene : public Container {
 public:
  // Registers the demo fonts found in fontsDir and builds the scene for a stage of that size.
  DemoScene(Engine& engine, const std::string& fontsDir);

 private:
  void onDragTouch(Event& event);
  void startSwing(bool toRight);

  Engine& m_engine;
  std::shared_ptr<DisplayObject> m_draggable;
  std::shared_ptr<DisplayObject> m_swinger;
  float m_swingLeft = 0;
  float m_swingRight = 0;
};

}  // namespace engine

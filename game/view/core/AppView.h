#pragma once
// Owns the 2D engine: sets the design scale from the drawing area, creates the engine with
// GameView as its root, and relays every screen's gui event to GameCore. First it checks the
// screen table against the models; where they do not match it traces why, creates no engine
// and asks the runtime to quit.
#include <memory>

#include "engine/events/EventDispatcher.h"
#include "game/model/GuiEvent.h"

namespace engine {
class Engine;
}

namespace game {

class GameView;
class Model;
struct StartupParams;

class AppView : public engine::EventDispatcher {
 public:
  AppView(Model& model, std::shared_ptr<StartupParams> params);
  ~AppView() override;

  // The record of the last gui event relayed (an empty type before the first, or when the
  // event carried none).
  const GuiEvent& eventData() const { return m_eventData; }
  GameView* root() const { return m_root; }
  engine::Engine* engine() const { return m_engine; }

 private:
  void onRootCreated();
  void onGuiEvent(engine::Event& event);

  Model& m_model;
  std::shared_ptr<StartupParams> m_params;
  engine::Engine* m_engine = nullptr;
  GameView* m_root = nullptr;
  GuiEvent m_eventData;
};

}  // namespace game

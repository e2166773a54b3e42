#pragma once
// The screen flow: shows a screen by writing "show" and the data into its model; never
// hides one (every screen hides itself). Routes every gui event the screens send.
#include <memory>

#include "game/model/Model.h"

namespace game {

class AppView;
struct StartupParams;

class GameCore {
 public:
  explicit GameCore(std::shared_ptr<StartupParams> params);
  ~GameCore();

  Model& model() { return m_model; }
  AppView* appView() const { return m_appView.get(); }

  // Shows a model with the data a gui event brought (none: empty data).
  void show(const std::string& modelKey, ScreenData data = {});

 private:
  void onViewBuildCompleted();
  void onGuiEvent();
  void checkVoicePrompts();

  Model m_model;  // from the screen table's routes
  std::shared_ptr<StartupParams> m_params;
  std::unique_ptr<AppView> m_appView;
};

}  // namespace game

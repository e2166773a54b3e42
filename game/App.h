#pragma once
// The start-up object: hands the configuration to GameConfig and creates GameCore.
#include <memory>

namespace game {

class GameCore;
struct StartupParams;

class App {
 public:
  explicit App(std::shared_ptr<StartupParams> params);
  ~App();
  GameCore* gameCore() const { return m_gameCore.get(); }

 private:
  std::shared_ptr<StartupParams> m_params;
  std::unique_ptr<GameCore> m_gameCore;
};

}  // namespace game

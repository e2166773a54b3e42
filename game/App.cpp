/*
 * Passes the content settings to GameConfig before GameCore is constructed from the same
 * parameters.
 */
#include "game/App.h"

#include "game/StartupParams.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameCore.h"

namespace game {

App::App(std::shared_ptr<StartupParams> params) : m_params(std::move(params)) {
  GameConfig::init(m_params->content);
  m_gameCore = std::make_unique<GameCore>(m_params);
}

// Defined here because unique_ptr needs the complete GameCore type to delete it.
App::~App() = default;

}  // namespace game

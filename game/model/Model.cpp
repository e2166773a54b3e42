/*
 * Creates the screen models from the routes at construction and afterwards only looks them up, by
 * key in a map, while an event type is searched for in route order and the first match wins.
 */
#include "game/model/Model.h"

#include "game/model/games/GameScreenModel.h"

namespace game {

Model::Model(std::vector<ScreenRoute> routes) : m_routes(std::move(routes)) {
  for (const ScreenRoute& r : m_routes)
    m_models[r.modelKey] = r.isGameScreen ? std::make_shared<GameScreenModel>() : std::make_shared<ScreenModel>();
}

const ScreenRoute* Model::routeOf(std::string_view eventType) const {
  for (const ScreenRoute& r : m_routes)
    if (r.eventType == eventType) return &r;
  return nullptr;
}

ScreenModel* Model::getModel(const std::string& key) const {
  auto it = m_models.find(key);
  return it == m_models.end() ? nullptr : it->second.get();
}

}  // namespace game

/*
 * Builds a fresh JSON array, one object per name in progressOrder's order, each with isWined
 * false.
 */
#include "game/Config.h"

#include "game/configs/AnimalTable.h"

namespace game {

nlohmann::json Config::defaultLocationsData() {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& name : AnimalTable::progressOrder()) list.push_back({{"name", name}, {"isWined", false}});
  return list;
}

}  // namespace game

#include "game/Config.h"

namespace game {

nlohmann::json Config::defaultLocationsData() {
  static const char* const ORDER[] = {"cat",  "frog", "ladybug", "dog",    "spider", "butterfly", "pecker",
                                      "sheep", "bee", "hamster", "pigCow", "mouse",  "fish",      "rabbit"};
  nlohmann::json list = nlohmann::json::array();
  for (const char* name : ORDER) list.push_back({{"name", name}, {"isWined", false}});
  return list;
}

}  // namespace game

#pragma once
// Builds the default location list of the configuration module.
#include <nlohmann/json.hpp>

namespace game {

class Config {
 public:
  // A new list of the fourteen locations, none completed, in the order of the list file.
  static nlohmann::json defaultLocationsData();
};

}  // namespace game

#pragma once
// The list of the fourteen locations: read from its state file, then changed in memory only.
// A file that is missing or cannot be read as that shape counts as missing: the default
// list is written and used.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct LocationStates {
  std::vector<std::string> completedLocations;
  std::vector<std::string> uncompletedLocations;
};

class LocationsDataController {
 public:
  static nlohmann::json locationsData();
  static void init();
  static void reset();  // reads the file again: the play-through's completions are gone
  static void saveLocationWined(const std::string& locationName);
  static void saveLocationLost(const std::string& locationName);
  static LocationStates locationStates();
  static const nlohmann::json& locations();  // the in-memory list
};

}  // namespace game

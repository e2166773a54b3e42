/*
 * Holds the location list as one JSON array: init fills it from the state file, the two save
 * methods change the flag of matching entries in memory, and locationStates sorts the names by
 * that flag. Until init has run the array is empty, so a mark finds no entry and is lost. Nothing
 * here writes a mark back to the file, so reset, which reads it again, drops them.
 */
#include "game/core/controllers/LocationsDataController.h"

#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"

namespace game {
namespace {
nlohmann::json& memory() {
  static nlohmann::json list = nlohmann::json::array();
  return list;
}
// mark and locationStates read both keys unchecked, so one bad entry rejects the whole list. An
// empty array passes.
bool isLocationList(const nlohmann::json& list) {
  if (!list.is_array()) return false;
  for (const auto& r : list)
    if (!r.is_object() || !r.contains("name") || !r["name"].is_string() || !r.contains("isWined") ||
        !r["isWined"].is_boolean())
      return false;
  return true;
}
// An unknown name changes nothing; entries sharing a name all change.
void mark(const std::string& name, bool won) {
  for (auto& r : memory())
    if (r["name"] == name) r["isWined"] = won;
}
}  // namespace

nlohmann::json LocationsDataController::locationsData() {
  const auto isLocationsFile = [](const nlohmann::json& file) {
    return file.is_object() && file.contains("locations") && isLocationList(file["locations"]);
  };
  return FileProcessor::loadOrRestore(GameConfig::gamesDataPath(), isLocationsFile,
                                      {{"locations", GameConfig::defaultLocationsData()}})["locations"];
}

void LocationsDataController::init() { memory() = locationsData(); }
void LocationsDataController::reset() { init(); }
void LocationsDataController::saveLocationWined(const std::string& name) { mark(name, true); }
void LocationsDataController::saveLocationLost(const std::string& name) { mark(name, false); }
const nlohmann::json& LocationsDataController::locations() { return memory(); }

LocationStates LocationsDataController::locationStates() {
  LocationStates states;
  for (const auto& r : memory())
    (r["isWined"].get<bool>() ? states.completedLocations : states.uncompletedLocations)
        .push_back(r["name"].get<std::string>());
  return states;
}

}  // namespace game

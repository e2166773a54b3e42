/*
 * Reads the help spots of one data object, in list order, into shared entries; a spot without a
 * finite centre is left out, and a list that is no array gives an empty result, both with a trace.
 */
#include "game/assets/HelpSpot.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "game/utils/Utils.h"

namespace game {

std::vector<HelpSpotPtr> helpSpotsFrom(const nlohmann::json& helpObjects, const std::string& dataName) {
  std::vector<HelpSpotPtr> spots;
  if (!helpObjects.is_array()) {
    engine::trace("[ HelpSpot ] : \"" + dataName + "\" has no helpObjects list; no hints");
    return spots;
  }
  for (const nlohmann::json& entry : helpObjects) {
    auto spot = std::make_shared<HelpSpot>();
    spot->type = Utils::getStringPropertyFromObject(entry, "type", "");
    // NAN stands for an absent coordinate, since 0 is a valid position.
    spot->x = Utils::getNumberPropertyFromObject(entry, "x", NAN);
    spot->y = Utils::getNumberPropertyFromObject(entry, "y", NAN);
    if (!std::isfinite(spot->x) || !std::isfinite(spot->y)) {
      engine::trace("[ HelpSpot ] : \"" + dataName + "\": the spot \"" + spot->type + "\" has no centre; left out");
      continue;
    }
    const double size = Utils::getNumberPropertyFromObject(entry, "size", 0);
    // An absent, zero or negative size keeps the 512 of HelpSpot.
    if (std::isfinite(size) && size > 0) spot->size = size;
    spots.push_back(std::move(spot));
  }
  return spots;
}

}  // namespace game

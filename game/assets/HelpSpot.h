#pragma once
// A hint spot: where the sparkle shows, in design coordinates, with its diameter. Spots are
// shared by reference: the location marks the loaded entry for a second show, and the hint
// clears that mark on the very same entry once the second show is scheduled.
// The spots of a data object are built once, and every reader shares those entries.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

struct HelpSpot {
  std::string type;
  double x = 0;
  double y = 0;
  double size = 512;             // diameter in design pixels
  std::int32_t showTimeout = 0;  // 0: the hint's default
  bool isSecondShow = false;
};

using HelpSpotPtr = std::shared_ptr<HelpSpot>;


}  // namespace game

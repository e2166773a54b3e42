#pragma once
// What on the shown screen moves a play-through forward, and what leads out of it, read from
// the screens' own elements in stage coordinates. Forward: the hint sparkle while it shows, the
// zones of what a scene's animal waits for now, a scene's zones of every step (its other zones
// are only for fun), the map's animals not yet awake. Out: the back buttons of the map (to the main menu, where the progress is dropped)
// and of a scene (its progress lost). Screens outside a play-through give neither.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Stage;
}
namespace game::support {
class GameLaunch;
}

namespace soak {

struct Steering {
  std::optional<engine::Point> hint;   // the sparkle's centre while it is visible
  std::vector<engine::Point> next;     // zones of what the animal waits for now: wake, its needs, walk
  std::vector<engine::Point> forward;  // zones of every step, the map's animals still asleep
  std::vector<engine::Rect> retreat;   // back buttons
  bool isSceneBusy = false;            // a scene's animal acts and takes no taps

  bool isRetreat(engine::Point at) const;
};

Steering steeringOf(game::support::GameLaunch& game, engine::Stage& stage);

// Every step a scene's data may name, as zone types and help spots.
const std::vector<std::string>& stepTypes();

// A scene's zone type names a step of the animal: "wake", "food", "secondFoodExtended" (a
// larger zone for the same step) ...; "flower3" does not.
bool isStepZone(const std::string& type);

}  // namespace soak

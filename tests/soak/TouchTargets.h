#pragma once
// The places a child would tap on what is drawn now: the visible, touchable leaves of a
// display tree that a touch at their centre actually reaches (nothing covers them), smaller
// than a quarter of the stage (backdrops take every stray tap anyway), as centres in stage
// coordinates. Hidden or untouchable containers hide their whole subtree.
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Stage;
}

namespace soak {

std::vector<engine::Point> touchTargets(engine::Stage& stage);

}  // namespace soak

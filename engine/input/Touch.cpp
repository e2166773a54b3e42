/*
 * Gives touch phases their names and converts a touch's current and previous stage positions into
 * the local space of whichever display object the caller passes.
 */
#include "engine/input/Touch.h"

#include "engine/display/DisplayObject.h"

namespace engine {

const char* toString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
  }
  return "";
}

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal(global); }

Point Touch::previousLocation(const DisplayObject& space) const { return space.globalToLocal(previousGlobal); }

}  // namespace engine

/*
 * Refuses points outside the stage and makes itself the target where the container finds none.
 */
#include "engine/display/Stage.h"

namespace engine {

DisplayObject* Stage::hitTest(Point local) {
  if (local.x < 0 || local.y < 0 || local.x > m_width || local.y > m_height) return nullptr;
  if (DisplayObject* hit = Container::hitTest(local)) return hit;
  return this;
}

}  // namespace engine

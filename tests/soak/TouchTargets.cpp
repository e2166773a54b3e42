/*
 * Walks the display tree depth first from the stage and keeps the centre of each leaf that passes
 * every test.
 */
#include "tests/soak/TouchTargets.h"

#include "engine/display/Container.h"
#include "engine/display/Stage.h"

namespace soak {
namespace {

void collect(engine::DisplayObject& object, engine::Stage& stage, float maxArea, std::vector<engine::Point>& out) {
  if (!object.visible() || !object.touchable()) return;
  if (auto* container = dynamic_cast<engine::Container*>(&object)) {
    for (int i = 0; i < container->numChildren(); ++i)
      if (engine::DisplayObject* child = container->childAt(i)) collect(*child, stage, maxArea, out);
    return;
  }
  const engine::Rect box = object.bounds(&stage);
  if (box.isEmpty() || box.width * box.height > maxArea) return;
  const engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
  if (centre.x < 0 || centre.y < 0 || centre.x >= stage.stageWidth() || centre.y >= stage.stageHeight()) return;
  // Only the centre is tried: a leaf covered there is dropped even if its rim could be touched.
  if (stage.hitTest(centre) == &object) out.push_back(centre);
}

}  // namespace

std::vector<engine::Point> touchTargets(engine::Stage& stage) {
  std::vector<engine::Point> out;
  // On a 960 by 540 stage the limit is 129600: a 400 by 300 leaf stays, a 480 by 300 one goes.
  collect(stage, stage, stage.stageWidth() * stage.stageHeight() / 4, out);
  return out;
}

}  // namespace soak

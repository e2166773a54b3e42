/*
 * Picks touches by phase and by climbing from each touch's target through its parents; the results
 * are copies.
 */
#include "engine/input/TouchEvent.h"

#include "engine/display/Container.h"

namespace engine {
namespace {
// An object is within itself. A null target, as after the target was destroyed, ends the loop at
// once and matches nothing.
bool isWithin(const DisplayObject* target, const DisplayObject* object) {
  for (const DisplayObject* o = target; o; o = o->parent())
    if (o == object) return true;
  return false;
}
}  // namespace

std::vector<Touch> TouchEvent::touchesOf(const DisplayObject* object, std::optional<TouchPhase> phase) const {
  std::vector<Touch> result;
  for (const Touch& t : m_touches)
    if ((!phase || t.phase == *phase) && isWithin(t.targetObject(), object)) result.push_back(t);
  return result;
}

std::optional<Touch> TouchEvent::touchOf(const DisplayObject* object, std::optional<TouchPhase> phase) const {
  for (const Touch& t : m_touches)
    if ((!phase || t.phase == *phase) && isWithin(t.targetObject(), object)) return t;
  return std::nullopt;
}

}  // namespace engine

#include "engine/input/TouchProcessor.h"

#include <algorithm>
#include <memory>

#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"

namespace engine {

void TouchProcessor::began(int id, Point global) { m_queue.push_back({id, TouchPhase::Began, global}); }
void TouchProcessor::moved(int id, Point global) { m_queue.push_back({id, TouchPhase::Moved, global}); }
void TouchProcessor::ended(int id, Point global) { m_queue.push_back({id, TouchPhase::Ended, global}); }

void TouchProcessor::cancelAll() {
  m_queue.clear();
  m_touches.clear();
}

Touch* TouchProcessor::find(int id) {
  for (Touch& t : m_touches)
    if (t.id == id) return &t;
  return nullptr;
}

// After a delivery: touches that ended are gone, the others stand still until they change.
void TouchProcessor::settle() {
  std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.previousGlobal = t.global;
  }
}

void TouchProcessor::flush() {
  settle();
  if (m_queue.empty()) return;

  // Moves of one finger within a frame collapse into one; any other change of phase is
  // delivered on its own, so a tap that begins and ends in one frame still shows both.
  std::vector<int> changed;
  const std::vector<Input> queue = std::move(m_queue);
  m_queue.clear();
  for (const Input& input : queue) {
    const Touch* touch = find(input.id);
    const bool alreadyChanged = std::find(changed.begin(), changed.end(), input.id) != changed.end();
    if (touch && alreadyChanged && touch->phase != input.phase) {
      deliver(changed);
      changed.clear();
      settle();
    }
    apply(input, changed);
  }
  deliver(changed);
}

void TouchProcessor::apply(const Input& input, std::vector<int>& changed) {
  Touch* touch = find(input.id);
  if (input.phase == TouchPhase::Began) {
    if (touch) return;  // a finger that is already down
    Touch t;
    t.id = input.id;
    t.phase = TouchPhase::Began;
    t.global = t.previousGlobal = input.global;
    if (DisplayObject* hit = m_stage.hitTest(input.global))
      t.target = std::static_pointer_cast<DisplayObject>(hit->weak_from_this().lock());
    m_touches.push_back(t);
  } else {
    if (!touch || touch->phase == TouchPhase::Ended) return;  // no began seen
    touch->global = input.global;
    if (input.phase == TouchPhase::Ended)
      touch->phase = TouchPhase::Ended;
    else
      touch->phase = TouchPhase::Moved;
  }
  if (std::find(changed.begin(), changed.end(), input.id) == changed.end()) changed.push_back(input.id);
}

void TouchProcessor::deliver(const std::vector<int>& changed) {
  // One notice per distinct target, in the order its first touch changed.
  std::vector<std::shared_ptr<DisplayObject>> targets;
  for (int id : changed) {
    Touch* t = find(id);
    if (!t) continue;
    auto target = t->target.lock();
    if (!target || target->isDisposed()) continue;
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
  }
  const TouchEvent all(m_touches);
  for (const auto& target : targets) {
    TouchEvent scoped(all.touchesOf(target.get()));  // the touches of the target's subtree
    target->dispatchEvent(scoped);
  }
}

}  // namespace engine

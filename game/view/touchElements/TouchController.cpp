/*
 * Keeps a process-wide list of touch records and feeds it one finger at a time. setTouchPhase
 * routes a notice to began, moved or ended; began and moved serve the first registered object that
 * is hit, so registration order is priority order, while ended goes to all records and then clears
 * their positions. Callbacks run in the middle of this and may register or delete objects, so the
 * handlers walk a copy of the list.
 */
#include "game/view/touchElements/TouchController.h"

#include <algorithm>

#include "game/GameGlobs.h"
#include "game/utils/Utils.h"
#include "game/view/touchElements/ITouchableObject.h"

namespace game {
namespace {

using RecordPtr = std::shared_ptr<TouchRecord>;

std::vector<RecordPtr>& records() {
  static std::vector<RecordPtr> list;
  return list;
}

// A record as registration makes it: no phase, no positions, the parameters read now.
RecordPtr freshRecord(ITouchableObject* object, TouchCallback callback) {
  auto record = std::make_shared<TouchRecord>();
  const Value params = object->touchParams();
  record->touchObject = object;
  record->callback = std::move(callback);
  record->action = params.get("action");
  record->isTouchUpdateAlways = params.get("isTouchUpdateAlways").truthy();
  return record;
}

// Compares records, not objects: an object deleted and registered again has a new record, and its
// old one counts as gone.
bool isStillRegistered(const RecordPtr& record) {
  const auto& list = records();
  return std::find(list.begin(), list.end(), record) != list.end();
}

void call(const RecordPtr& record) {
  if (record->callback) {
    const TouchCallback callback = record->callback;  // the callback may delete its own record
    callback(*record);
  }
}

}  // namespace

void TouchController::registerTouchedObject(ITouchableObject* touchObject, TouchCallback callback) {
  // The first registration wins; a second callback for the same object is dropped until the object
  // is deleted from the registry.
  if (!touchObject || isTouchedObjectRegistered(touchObject)) return;
  records().push_back(freshRecord(touchObject, std::move(callback)));
}

void TouchController::deleteTouchedObject(ITouchableObject* touchObject) {
  auto& list = records();
  // Matches by address and never calls into the object, so it also works from the object's
  // destructor.
  auto it = std::find_if(list.begin(), list.end(), [&](const RecordPtr& r) { return r->touchObject == touchObject; });
  if (it != list.end()) list.erase(it);
}

void TouchController::deleteAllTouchedObjects() { records().clear(); }

bool TouchController::isTouchedObjectRegistered(const ITouchableObject* touchObject) {
  return recordOf(touchObject) != nullptr;
}

std::shared_ptr<const TouchRecord> TouchController::recordOf(const ITouchableObject* touchObject) {
  for (const RecordPtr& r : records())
    if (r->touchObject == touchObject) return r;
  return nullptr;
}

bool TouchController::isHit(const TouchRecord& record, engine::Point global) {
  // Left and top edges inside, right and bottom outside; no change of coordinate space.
  const ITouchableObject& object = *record.touchObject;
  const Value params = object.touchParams();
  // The pivot is added to the position: x 100, pivotX -50 and width 200 are hit from 50 up to, but
  // not including, 250.
  const double left = object.x() + Utils::getNumberPropertyFromObject(params, "pivotX", 0);
  const double top = object.y() + Utils::getNumberPropertyFromObject(params, "pivotY", 0);
  return left <= global.x && global.x < left + object.width() && top <= global.y && global.y < top + object.height();
}

void TouchController::setTouchPhase(const std::vector<engine::Touch>& touches) {
  if (GameGlobs::isAllTouchEventsDisabled() || touches.size() != 1) return;
  const engine::Touch& touch = touches.front();
  switch (touch.phase) {
    case engine::TouchPhase::Began: began(touch.global); break;
    case engine::TouchPhase::Moved: moved(touch.global); break;
    case engine::TouchPhase::Ended: ended(touch.global); break;
    case engine::TouchPhase::Stationary: break;
  }
}

void TouchController::began(engine::Point global) {
  // The refresh must come before the copy below, or phase and start would be written to records
  // already replaced.
  for (RecordPtr& r : records()) r = freshRecord(r->touchObject, r->callback);
  const std::vector<RecordPtr> list = records();  // callbacks may change the registry
  for (const RecordPtr& r : list) {
    if (!isHit(*r, global)) continue;
    r->startPos = global;
    r->touchPhase = BEGAN;
    r->isMultiTouch = false;
    if (r->isTouchUpdateAlways) call(r);
    // The loop ends after the first hit, so a callback that deletes other records cannot lead to a
    // call on one of them.
    return;
  }
}

void TouchController::moved(engine::Point global) {
  const std::vector<RecordPtr> list = records();
  for (const RecordPtr& r : list) {
    if (!isHit(*r, global)) continue;
    r->touchPhase = MOVED;
    r->isMultiTouch = false;
    // A finger that went down elsewhere and slides onto the object gets its first point here as
    // the start.
    if (!r->startPos) r->startPos = global;
    if (r->isTouchUpdateAlways) {
      r->currentPos = global;
      call(r);
    }
    return;
  }
}

void TouchController::ended(engine::Point global) {
  const std::vector<RecordPtr> list = records();
  for (const RecordPtr& r : list) {
    if (!isStillRegistered(r)) continue;  // deleted by an earlier callback of this touch
    r->endPos = global;
    r->touchPhase = ENDED;
    r->isMultiTouch = false;
    call(r);
  }
  // The touch is over: a later move or end that comes without its own "began" (a finger left
  // from a two-finger start) must not carry this touch's positions.
  for (const RecordPtr& r : records()) {
    r->startPos.reset();
    r->currentPos.reset();
    r->endPos.reset();
  }
}

}  // namespace game

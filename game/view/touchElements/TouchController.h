#pragma once
// The registry of raw-gesture owners: each registered object gets, for every single-finger
// touch that hits it, a touch record with the phase and the start, current and end positions
// in stage coordinates, and decides itself what is a drag and what is a tap. Touches with
// more than one finger are ignored as a whole, and nothing is heard while the app's touch
// lock is on. Every record hears the "ended" of a touch, hit or not.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "game/utils/Value.h"

namespace game {

class ITouchableObject;

struct TouchRecord;
using TouchCallback = std::function<void(const TouchRecord&)>;

// One per registration; the same object is handed over until the next "began" replaces it.
struct TouchRecord {
  ITouchableObject* touchObject = nullptr;
  TouchCallback callback;
  Value action;                      // touchParams.action, read anew at each "began"
  bool isTouchUpdateAlways = false;  // the callback also hears "began" and "moved"
  std::string touchPhase;            // "began", "moved", "ended", or "" before any
  bool isMultiTouch = false;
  std::optional<engine::Point> startPos;
  std::optional<engine::Point> currentPos;
  std::optional<engine::Point> endPos;
};

class TouchController {
 public:
  static constexpr const char* BEGAN = "began";
  static constexpr const char* MOVED = "moved";
  static constexpr const char* ENDED = "ended";

  // Nothing for a null object or one already registered.
  static void registerTouchedObject(ITouchableObject* touchObject, TouchCallback callback = nullptr);
  static void deleteTouchedObject(ITouchableObject* touchObject);
  static void deleteAllTouchedObjects();
  static bool isTouchedObjectRegistered(const ITouchableObject* touchObject);
  // The touches of one touch notice.
  static void setTouchPhase(const std::vector<engine::Touch>& touches);

  // The current record of an object (tests and owners that look between notices).
  static std::shared_ptr<const TouchRecord> recordOf(const ITouchableObject* touchObject);

  static void reset() { deleteAllTouchedObjects(); }

 private:
  static bool isHit(const TouchRecord& record, engine::Point global);
  static void began(engine::Point global);
  static void moved(engine::Point global);
  static void ended(engine::Point global);
};

}  // namespace game

#pragma once
// One finger (or the mouse) on the stage. A touch keeps the object on which it began as its
// target for its whole life, wherever the finger goes.
#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

const char* toString(TouchPhase phase);

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Point global;          // stage coordinates, now
  Point previousGlobal;  // stage coordinates at the previous notice
  std::weak_ptr<DisplayObject> target;

  DisplayObject* targetObject() const { return target.lock().get(); }
  // The position in the space of any display object.
  Point location(const DisplayObject& space) const;
  Point previousLocation(const DisplayObject& space) const;
};

}  // namespace engine

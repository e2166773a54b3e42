#pragma once
// An object the touch registry can hit-test: its parameters {action, isTouchUpdateAlways,
// pivotX, pivotY}, its position in its parent and its size. An object leaves the registry
// when it is destroyed, so the registry never holds a dangling object.
#include "game/utils/Value.h"

namespace game {

class ITouchableObject {
 public:
  virtual ~ITouchableObject();
  virtual Value touchParams() const = 0;
  virtual float x() const = 0;
  virtual float y() const = 0;
  virtual float height() const = 0;
  virtual float width() const = 0;
};

}  // namespace game

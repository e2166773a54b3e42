#pragma once
// Anything the frame clock advances once per frame.
#include <optional>

namespace engine {

class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
  // True once the object is finished with the clock (a disposed clip): the clock drops it.
  virtual bool isExpired() const { return false; }
  // Whether the next advance may change something: false lets the frame loop rest while the
  // object sits on the clock (a stopped clip). Advancing by the sum of the skipped frames
  // must then do what those frames would have done.
  virtual bool isAnimating() const { return true; }
  // For an object that waits (a delayed call, a tween in its delay): the seconds until it
  // acts, so a resting loop wakes on time. Only read while isAnimating() is false.
  virtual std::optional<double> secondsUntilDue() const { return std::nullopt; }
};

}  // namespace engine

#pragma once
// Anything the frame clock advances once per frame.

namespace engine {

class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
  // True once the object is finished with the clock (a disposed clip): the clock drops it.
  virtual bool isExpired() const { return false; }
};

}  // namespace engine

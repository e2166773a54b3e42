#pragma once
// The shared frame clock: once per frame, advanceTime(seconds) on everything added to it,
// in the order of adding. Adding twice does nothing. Adding, removing and disposing during
// a pass is safe; what is added during a pass first advances on the next one.
//
// It also runs linear tweens of alpha, x and y (with a delay and an onComplete) and delayed
// calls. Removing a tween leaves the value where it stood.
//
// isAnimating() tells whether anything on it moves now (a running tween, an animating
// object); secondsUntilDue() when the earliest waiting entry (a delayed call, a tween in
// its delay) acts, so a frame loop with nothing moving can rest until then.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock/Animatable.h"

namespace engine {

class DisplayObject;

using ClockHandle = std::uint64_t;  // 0 is never a handle

// Designated initialisers name only the values that move; the others stay empty.
struct TweenTo {
  std::optional<float> alpha{};
  std::optional<float> x{};
  std::optional<float> y{};
};

class FrameClock : public Animatable {
 public:
  FrameClock() = default;
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // The object is held (shared) while it is on the clock.
  void add(std::shared_ptr<Animatable> object);
  void remove(const Animatable* object);
  bool contains(const Animatable* object) const;

  ClockHandle tween(const std::shared_ptr<DisplayObject>& target, double seconds, TweenTo to, double delay = 0,
                    std::function<void()> onComplete = {});
  ClockHandle delayedCall(double delay, std::function<void()> call);
  // Removes one tween or delayed call; unknown or finished handles are ignored.
  void removeHandle(ClockHandle handle);
  void removeTweensOf(const DisplayObject* target);
  bool isActive(ClockHandle handle) const;
  void purge();  // everything off

  void advanceTime(double seconds) override;
  bool isAnimating() const override;
  std::optional<double> secondsUntilDue() const override;
  double elapsed() const { return m_elapsed; }
  std::size_t size() const;

 private:
  struct Entry {
    std::shared_ptr<Animatable> object;
    ClockHandle handle = 0;
    const DisplayObject* tweenTarget = nullptr;
  };
  ClockHandle addEntry(std::shared_ptr<Animatable> object, const DisplayObject* tweenTarget);
  void compact();

  std::vector<Entry> m_entries;
  ClockHandle m_nextHandle = 1;
  double m_elapsed = 0;
  int m_passDepth = 0;
};

}  // namespace engine

/*
 * Keeps a list of shared Animatable entries and moves them all by the same step in each
 * advanceTime pass. Tweens and delayed calls are wrapped in private Animatable classes and enter
 * through addEntry just as added objects do, so one loop drives every kind. Removal only empties
 * an entry's slot; compact erases empty and finished entries once m_passDepth is back at 0, so the
 * indexes of a running pass stay valid even when callbacks change the list.
 */
#include "engine/clock/FrameClock.h"

#include <algorithm>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/display/DisplayObject.h"

namespace engine {
namespace {

// Waits out its delay, then sets the chosen properties from their starting values by elapsed time,
// so rounding does not build up in the target. The target is held weakly: a tween does not keep it
// alive, and ends without calling m_done once it is gone or disposed.
class Tween : public Animatable {
 public:
  Tween(std::weak_ptr<DisplayObject> target, double seconds, TweenTo to, double delay, std::function<void()> done)
      : m_target(std::move(target)), m_duration(seconds), m_to(to), m_delay(delay), m_done(std::move(done)) {}

  void advanceTime(double seconds) override {
    if (m_finished) return;
    auto target = m_target.lock();
    if (!target || target->isDisposed()) {
      m_finished = true;  // the target went away: nothing to finish
      return;
    }
    if (m_delay > 0) {
      m_delay -= seconds;
      if (m_delay > 0) return;
      // With 0.25 s of delay left and a step of 0.4, m_delay becomes -0.15 and the tween starts
      // 0.15 s in.
      seconds = -m_delay;  // the rest of this frame counts towards the tween
      m_delay = 0;
    }
    if (!m_started) {
      // Starting values are read when the delay is over, not when the tween is made, so moves of
      // the target in between cause no jump back.
      m_started = true;
      m_fromAlpha = target->alpha();
      m_fromX = target->x();
      m_fromY = target->y();
    }
    m_time += seconds;
    // A duration of 0 or less goes straight to the end without dividing; the cap stops a long last
    // step from overshooting.
    const double ratio = m_duration <= 0 ? 1.0 : std::min(1.0, m_time / m_duration);
    auto lerp = [ratio](float from, float to) { return static_cast<float>(from + (to - from) * ratio); };
    if (m_to.alpha) target->setAlpha(lerp(m_fromAlpha, *m_to.alpha));
    if (m_to.x) target->setX(lerp(m_fromX, *m_to.x));
    if (m_to.y) target->setY(lerp(m_fromY, *m_to.y));
    if (ratio >= 1.0) {
      // Set before the callback, so the handle already counts as inactive inside it and a nested
      // advance cannot run it twice.
      m_finished = true;
      if (m_done) m_done();
    }
  }
  bool isExpired() const override { return m_finished; }
  // In its delay a tween changes nothing until the delay is over.
  bool isAnimating() const override { return !m_finished && m_delay <= 0; }
  std::optional<double> secondsUntilDue() const override {
    if (m_finished) return std::nullopt;
    return m_delay;
  }

 private:
  std::weak_ptr<DisplayObject> m_target;
  double m_duration;
  TweenTo m_to;
  double m_delay;
  std::function<void()> m_done;
  bool m_started = false;
  bool m_finished = false;
  double m_time = 0;
  float m_fromAlpha = 0, m_fromX = 0, m_fromY = 0;
};

class DelayedCall : public Animatable {
 public:
  DelayedCall(double delay, std::function<void()> call) : m_left(delay), m_call(std::move(call)) {}
  void advanceTime(double seconds) override {
    if (m_finished) return;
    m_left -= seconds;
    // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1e-16, which
    // would otherwise cost one more frame.
    if (m_left > 1e-9) return;
    m_finished = true;
    if (m_call) m_call();
  }
  bool isExpired() const override { return m_finished; }
  // Waiting changes nothing visible, so a resting loop has to rely on secondsUntilDue to wake for
  // the call.
  bool isAnimating() const override { return false; }
  std::optional<double> secondsUntilDue() const override {
    if (m_finished) return std::nullopt;
    return m_left;
  }

 private:
  double m_left;
  std::function<void()> m_call;
  bool m_finished = false;
};

}  // namespace

ClockHandle FrameClock::addEntry(std::shared_ptr<Animatable> object, const DisplayObject* tweenTarget) {
  const ClockHandle handle = m_nextHandle++;
  // tweenTarget is only compared as an address and never dereferenced, so it may outlive the
  // object it points to.
  m_entries.push_back({std::move(object), handle, tweenTarget});
  return handle;
}

void FrameClock::add(std::shared_ptr<Animatable> object) {
  // A clock holding itself would recurse without end in advanceTime and keep itself alive.
  if (!object || object.get() == this || contains(object.get())) return;
  addEntry(std::move(object), nullptr);
}

void FrameClock::remove(const Animatable* object) {
  // Emptied, not erased: a callback may get here while advanceTime is walking the list by index.
  for (Entry& e : m_entries)
    if (e.object.get() == object) e.object.reset();
  if (m_passDepth == 0) compact();
}

bool FrameClock::contains(const Animatable* object) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [object](const Entry& e) { return e.object.get() == object; });
}

ClockHandle FrameClock::tween(const std::shared_ptr<DisplayObject>& target, double seconds, TweenTo to, double delay,
                              std::function<void()> onComplete) {
  if (!target) return 0;
  return addEntry(std::make_shared<Tween>(target, seconds, to, delay, std::move(onComplete)), target.get());
}

ClockHandle FrameClock::delayedCall(double delay, std::function<void()> call) {
  return addEntry(std::make_shared<DelayedCall>(delay, std::move(call)), nullptr);
}

void FrameClock::removeHandle(ClockHandle handle) {
  for (Entry& e : m_entries)
    if (e.handle == handle) e.object.reset();
  if (m_passDepth == 0) compact();
}

void FrameClock::removeTweensOf(const DisplayObject* target) {
  // Entries that are not tweens carry a null tweenTarget, so a null argument would otherwise clear
  // them too.
  if (!target) return;
  for (Entry& e : m_entries)
    if (e.tweenTarget == target) e.object.reset();
  if (m_passDepth == 0) compact();
}

bool FrameClock::isActive(ClockHandle handle) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [handle](const Entry& e) {
    // A finished entry can stay in the list until the pass ends, so being present is not enough to
    // be active.
    return e.handle == handle && e.object && !e.object->isExpired();
  });
}

void FrameClock::purge() {
  for (Entry& e : m_entries) e.object.reset();
  if (m_passDepth == 0) compact();
}

std::size_t FrameClock::size() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
    return e.object && !e.object->isExpired();
  }));
}

bool FrameClock::isAnimating() const {
  return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) {
    return e.object && !e.object->isExpired() && e.object->isAnimating();
  });
}

std::optional<double> FrameClock::secondsUntilDue() const {
  std::optional<double> earliest;
  for (const Entry& e : m_entries) {
    if (!e.object || e.object->isExpired()) continue;
    const std::optional<double> due = e.object->secondsUntilDue();
    // Entries with nothing to wait for are passed over; waits of 2.0 and 0.5 give 0.5.
    if (due && (!earliest || *due < *earliest)) earliest = due;
  }
  return earliest;
}

void FrameClock::advanceTime(double seconds) {
  m_elapsed += seconds;
  // A depth and not a flag: if a callback advances this clock again, the inner pass must not
  // compact the list under the outer one.
  ++m_passDepth;
  const std::size_t count = m_entries.size();  // what is added during the pass waits
  for (std::size_t i = 0; i < count; ++i) {
    // The copy also matters because an entry added by a callback can reallocate m_entries, which
    // would invalidate a reference into it.
    std::shared_ptr<Animatable> object = m_entries[i].object;  // survives its own removal
    if (!object || object->isExpired()) continue;
    guarded("[ FrameClock ] : advance threw", [&] { object->advanceTime(seconds); });
  }
  --m_passDepth;
  if (m_passDepth == 0) compact();
}

// Shifts later entries down while keeping their order, so it may run only when no pass is holding
// an index.
void FrameClock::compact() {
  std::erase_if(m_entries, [](const Entry& e) { return !e.object || e.object->isExpired(); });
}

}  // namespace engine

#pragma once
// Freezable timeouts: delayed calls whose waiting time stands still while the app is in the
// background. The list is tested once per frame of the runtime (also while the 2D engine is
// stopped); stop() keeps what remained of every entry and start() counts it again.
//
// Callbacks are (object, member function) pairs, so a caller drops a timeout by naming its
// callback again (lambdas do not compare).
// A callback of an object that has been disposed is never called.
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/MethodKey.h"
#include "game/utils/Value.h"

namespace game {

class TimeProcessor {
 public:
  using Clock = std::function<std::uint64_t()>;  // milliseconds since the app started

  // Starts the processor; the runtime's frame tick then calls tick().
  static void init();
  static void start();
  static void stop();
  static bool isRunning();

  // obj->method() or obj->method(const Value& params); params are passed only when truthy.
  template <class T, class Method>
  static void setFreezableTimeout(T* object, Method method, std::uint32_t milliseconds, Value params = {}) {
    std::function<void(const Value&)> call;
    if constexpr (std::is_invocable_v<Method, T*, const Value&>) {
      call = [object, method](const Value& p) { (object->*method)(p); };
    } else {
      call = [object, method](const Value&) { (object->*method)(); };
    }
    std::weak_ptr<void> owner;
    bool checksOwner = false;
    if constexpr (std::is_base_of_v<engine::EventDispatcher, T>) {
      owner = object->lifeToken();
      checksOwner = true;
    }
    schedule(engine::MethodKey::of(object, method), std::move(call), std::move(owner), checksOwner, milliseconds,
             std::move(params));
  }

  // Removes the oldest pending entry of that callback.
  template <class T, class Method>
  static void dropFreezableTimeout(T* object, Method method) {
    drop(engine::MethodKey::of(object, method), false);
  }
  // Removes every pending entry of that callback.
  template <class T, class Method>
  static void dropAllFreezableTimeouts(T* object, Method method) {
    drop(engine::MethodKey::of(object, method), true);
  }
  template <class T, class Method>
  static int pendingCount(T* object, Method method) {
    return count(engine::MethodKey::of(object, method));
  }

  // One frame of the runtime: fires what is due, newest first.
  static void tick();
  // When the earliest entry is due, on the processor's clock; nullopt while stopped or empty.
  static std::optional<std::uint64_t> nextDueTime();

  static void setClock(Clock clock);  // tests drive time by hand
  static std::size_t size();
  static void reset();  // empty, stopped, system clock

 private:
  struct Entry {
    engine::MethodKey key;
    std::function<void(const Value&)> call;
    std::weak_ptr<void> owner;
    bool checksOwner = false;
    std::int64_t time = 0;        // due time on the clock
    std::int64_t timeBefore = 0;  // what remained at the last stop (signed: overdue stays overdue)
    Value params;
  };
  static void schedule(engine::MethodKey key, std::function<void(const Value&)> call, std::weak_ptr<void> owner,
                       bool checksOwner, std::uint32_t milliseconds, Value params);
  static void drop(const engine::MethodKey& key, bool all);
  static int count(const engine::MethodKey& key);
  static std::int64_t now();
};

}  // namespace game

/*
 * Keeps a list of delayed calls and runs the due ones from tick(). While running, an entry counts
 * by its absolute due time; while stopped, by the time that remained, and stop() and start()
 * convert one into the other on the same clock.
 */
#include "game/core/processors/TimeProcessor.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Guarded.h"

namespace game {
namespace {
struct State {
  // Holds one clock at most, as setClock() clears the list before adding.
  std::vector<TimeProcessor::Clock> clock;  // empty: the system clock
  bool running = false;
};
State& state() {
  static State s;
  return s;
}
}  // namespace


namespace {
// Entry is private to TimeProcessor and cannot be named out here, so the member functions supply
// it as the template argument.
template <class E>
std::vector<E>& entries() {
  static std::vector<E> list;
  return list;
}
}  // namespace

std::int64_t TimeProcessor::now() {
  auto& s = state();
  if (!s.clock.empty() && s.clock.front()) return static_cast<std::int64_t>(s.clock.front()());
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

void TimeProcessor::setClock(Clock clock) {
  state().clock.clear();
  if (clock) state().clock.push_back(std::move(clock));
}

void TimeProcessor::init() { start(); }

bool TimeProcessor::isRunning() { return state().running; }

void TimeProcessor::start() {
  state().running = true;
  const std::int64_t t = now();
  // An entry due at 5000 and stopped at 3000 keeps 2000, so a start at 10000 makes it due at
  // 12000. One overdue by 200 at the stop becomes due at 9800 and fires on the next tick.
  for (Entry& e : entries<Entry>()) e.time = t + e.timeBefore;
}

void TimeProcessor::stop() {
  state().running = false;
  const std::int64_t t = now();
  for (Entry& e : entries<Entry>()) e.timeBefore = e.time - t;
}

void TimeProcessor::schedule(engine::MethodKey key, std::function<void(const Value&)> call, std::weak_ptr<void> owner,
                             bool checksOwner, std::uint32_t milliseconds, Value params) {
  Entry e;
  e.key = key;
  e.call = std::move(call);
  e.owner = std::move(owner);
  e.checksOwner = checksOwner;
  e.time = now() + milliseconds;
  // Lets an entry scheduled while stopped wait its full time from the next start().
  e.timeBefore = milliseconds;
  e.params = std::move(params);
  entries<Entry>().push_back(std::move(e));
}

void TimeProcessor::drop(const engine::MethodKey& key, bool all) {
  auto& list = entries<Entry>();
  for (auto it = list.begin(); it != list.end();) {
    if (it->key == key) {
      it = list.erase(it);
      if (!all) return;
    } else {
      ++it;
    }
  }
}

int TimeProcessor::count(const engine::MethodKey& key) {
  int n = 0;
  for (const Entry& e : entries<Entry>()) n += e.key == key;
  return n;
}

std::size_t TimeProcessor::size() { return entries<Entry>().size(); }

void TimeProcessor::reset() {
  entries<Entry>().clear();
  state() = State{};
}

std::optional<std::uint64_t> TimeProcessor::nextDueTime() {
  if (!state().running) return std::nullopt;
  std::optional<std::int64_t> earliest;
  for (const Entry& e : entries<Entry>())
    if (!earliest || e.time < *earliest) earliest = e.time;
  if (!earliest) return std::nullopt;
  // An overdue entry can have a negative due time, which would turn into a huge number when cast
  // to unsigned.
  return static_cast<std::uint64_t>(std::max<std::int64_t>(0, *earliest));
}

void TimeProcessor::tick() {
  if (!state().running) return;
  const std::int64_t t = now();
  auto& list = entries<Entry>();
  // From the last entry down to the first; callbacks may add and drop entries meanwhile.
  for (std::size_t i = list.size(); i-- > 0;) {
    // Callbacks may have dropped several entries, leaving the list shorter than the index.
    if (i >= list.size()) continue;
    if (list[i].time > t) continue;
    // Taken out before the call, so the callback can schedule the same timeout again or change the
    // list without touching the entry being run.
    Entry due = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    if (due.checksOwner && due.owner.expired()) continue;
    engine::guarded("[ TimeProcessor ] : timeout threw",
                    [&] { due.call(due.params.truthy() ? due.params : Value()); });
  }
}

}  // namespace game

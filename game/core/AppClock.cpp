/*
 * Chooses at each call between a borrowed clock and an owned one. The borrowed clock must outlive
 * its use here or be withdrawn with use(nullptr); reset purges only the owned one.
 */
#include "game/core/AppClock.h"

namespace game {
namespace {
engine::FrameClock*& current() {
  static engine::FrameClock* c = nullptr;
  return c;
}
engine::FrameClock& own() {
  static engine::FrameClock c;
  return c;
}
}  // namespace

engine::FrameClock& AppClock::clock() { return current() ? *current() : own(); }
void AppClock::use(engine::FrameClock* engineClock) { current() = engineClock; }
void AppClock::reset() {
  current() = nullptr;
  own().purge();
}

}  // namespace game

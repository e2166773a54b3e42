#pragma once
// Where the entry object reaches the sound service (freeze, resume, the fades' clock)
// until that service is wired in directly.
namespace game {

class SoundHooks {
 public:
  static void setFreezable(bool on);
  static void freeze();
  static void unFreeze();
  static void advance();
};

}  // namespace game

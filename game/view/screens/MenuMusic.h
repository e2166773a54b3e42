#pragma once
// The menu music: one of two loops, "backgroundSound" while the music switch is on and
// "defaultBackgroundSound" while it is off. Starting it never restarts a loop that already
// plays, so the music runs on unbroken from menu screen to menu screen.
namespace game {

class MenuMusic {
 public:
  static constexpr const char* BACKGROUND_SOUND = "backgroundSound";
  static constexpr const char* DEFAULT_BACKGROUND_SOUND = "defaultBackgroundSound";

  // Loops the sound that fits the music switch, unless it is playing already.
  static void start();
  // Stops both loops.
  static void stop();
};

}  // namespace game

#pragma once
// The soak: the real game headless on the manual clock, fed seeded random input through the
// SDL event queue as the platform would send it (finger events, the window minimised and
// restored), until a number of touches went in. Taps, drags and two-finger touches; a tap
// aims, by chance, at a touchable object on the stage, at a spot of the shown scene's data
// (or an animal's zone on the map), or anywhere. A run is offline: the connection probe
// answers on a later frame, "offline" at start-up and by chance afterwards, so both notices,
// the rate dialog and the downloads that fail come up. Every report line gives the touches,
// the screens reached and the resident memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/game/GameLaunch.h"
#include "tests/soak/FaultTraces.h"
#include "tests/soak/ScreenTally.h"

namespace soak {

struct SoakOptions {
  std::uint64_t seed = 1;
  long touches = 20000;
  long reportEvery = 5000;
  int width = 960;
  int height = 540;
};

struct SoakResult {
  long touches = 0;
  long frames = 0;
  long playThroughs = 0;  // final screen reached
  long residentKbAfterFirstPlayThrough = 0;  // 0: none completed
  long residentKbAtEnd = 0;
  long exceptionTraces = 0;
  bool launched = false;
};

class SoakDriver {
 public:
  explicit SoakDriver(SoakOptions options);
  ~SoakDriver();

  SoakResult run();
  const ScreenTally& tally() const { return m_tally; }
  const FaultTraces& traces() const { return m_traces; }

  // VmRSS of this process in kB (0 where /proc is missing).
  static long residentKb();

 private:
  void launch();
  void act();
  void tap();
  void drag();
  void twoFingers();
  void pauseAndResume();
  void idle();

  engine::Point aimedPoint();
  engine::Point randomPoint();
  bool isSceneShown();
  std::vector<engine::Point> dataSpots();
  void finger(std::uint32_t type, int id, engine::Point at);
  void window(std::uint8_t event);
  void frame(int milliseconds = game::support::GameLaunch::FRAME_MS);
  void report(const char* label);

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  SoakOptions m_options;
  std::mt19937_64 m_random;
  FaultTraces m_traces;  // before the game: it hears every line
  game::support::GameLaunch m_game;
  ScreenTally m_tally;
  SoakResult m_result;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  int m_nextFinger = 1;
  bool m_probeAnswered = false;
  std::uint64_t m_wallStart = 0;
};

}  // namespace soak

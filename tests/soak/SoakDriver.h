#pragma once
// The soak: the real game headless on the manual clock, fed seeded random input through the
// SDL event queue as the platform would send it (finger events, the window minimised and
// restored), until a number of touches went in. Taps, drags and two-finger touches; a tap
// aims, by chance, at what moves a play-through forward (the hint, a step's zone, an animal
// still asleep on the map), at a spot of the shown scene's data, at a touchable object on the
// stage, or anywhere; a touch on a back button of the map or a scene is mostly drawn again, so
// random play-throughs reach the final screen. A run is offline: the connection probe
// answers on a later frame, "offline" at start-up and by chance afterwards, so both notices,
// the rate dialog and the downloads that fail come up. Every report line gives the touches,
// the screens reached, the play-throughs ended and the resident memory; each play-through's
// end (the final screen shown) gives one.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/game/GameLaunch.h"
#include "tests/soak/FaultTraces.h"
#include "tests/soak/ScreenTally.h"
#include "tests/soak/Steering.h"

namespace soak {

struct SoakOptions {
  std::uint64_t seed = 1;
  long touches = 20000;
  long reportEvery = 5000;
  int width = 960;
  int height = 540;
  // Each frame waits for the scene bundles being read: the same seed then plays the same run.
  bool waitForBundles = false;
};

struct SoakResult {
  long touches = 0;
  long frames = 0;
  long playThroughs = 0;  // final screen reached
  // VmRSS in kB as the first play-through ended (0: none ended), the most at the later ends
  // (the same screen shown: like with like), and the most at any sample after the first end
  // (a scene's art may be loaded then). 0 where nothing was sampled.
  long residentKbAtFirstPlayThrough = 0;
  long maxResidentKbAtLaterEnds = 0;
  long maxResidentKbAfterFirst = 0;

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

  Steering steering();
  // A touch spot that moves the game, or anything touchable, or anywhere; back buttons seldom.
  engine::Point aimedPoint();
  // Anywhere, back buttons seldom.
  engine::Point freePoint(const Steering& steer);
  template <class Draw>
  engine::Point awayFromRetreat(const Steering& steer, Draw draw);
  engine::Point drawAimed(const Steering& steer);
  engine::Point randomPoint();
  bool isSceneShown();
  std::vector<engine::Point> dataSpots();
  void finger(std::uint32_t type, int id, engine::Point at);
  void window(std::uint8_t event);
  void frame(int milliseconds = game::support::GameLaunch::FRAME_MS);
  // VmRSS once a play-through has ended: the first value, then the most seen after it.
  void sampleResident(bool atPlayThroughEnd);
  void report(const char* label);

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  SoakOptions m_options;
  std::mt19937_64 m_random;      // the driver's touches and waits
  std::mt19937_64 m_gameRandom;  // the game's chances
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

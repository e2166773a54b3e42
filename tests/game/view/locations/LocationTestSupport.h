#pragma once
// Shared pieces of the animal location tests: the real installed data files, bundles and
// screen assets in a main store, both clocks driven by hand in 10 ms frames, a scene built as
// its game screen builds it (hooks set before the bundle loads), and a log of what the scene
// tells its host: "+key" at a step start, "?action" for a hint, "!" at the walk's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/assets/AnimalData.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/locations/AnimalLocation.h"
#include "game/view/touchElements/GameTouchLayer.h"
#include "tests/game/AnimationTestSupport.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/view/touchElements/TouchTestSupport.h"

namespace game::loctest {

using Log = std::vector<std::string>;

// The parameters a game screen passes: the animal's bundle folder and data object.
// The parameters its screen would hand the animal's scene (without callback).
LocationParams paramsFor(const std::string& animal);
// The scene class of an animal ("cat" makes a CatLocation); nullptr for an unknown name.
AnimalLocationPtr makeScene(const std::string& animal, LocationParams params);
// Every animal, in the order of the choice screen's data.
const std::vector<std::string>& animals();

// A script of taps and expectations for LocationFixture::runScript, one command a line:
//   tap T          the screen forwards zone type T
//   until K        frames until the step K starts
//   accepting      frames until the scene takes taps again
//   run S          S seconds of frames
//   random R       every random number is R from now on
//   hint A         frames until the next hint, whose action is A ("-": none)
//   state S        the scene's state is S
//   queued S       the animal object's waiting request is S ("-": none)
//   starts A B     the step starts the host heard since the last "starts"
//   completed A B  the completed necessary actions ("-": none)
//   able 0|1, played 0|1, won 0|1, asleep 0|1
struct TapScript {
  enum class Scene { Own, Base };  // the animal's own scene, or the plain base scene on its data
  const char* name;
  const char* animal;
  std::vector<std::string> lines;
  Scene scene = Scene::Own;
};
void PrintTo(const TapScript& script, std::ostream* os);
// Lines joined, for scripts that share a beginning.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts);
// The wake tap, the wake-up and the first idle step.
inline std::vector<std::string> WAKE_TO_IDLE() { return {"tap wake", "until wakeUp", "until idle"}; }
// A random number and the reaction a "foodExtended" tap then asks for.
struct Draw {
  const char* random;
  const char* reaction;
};
// Each draw once the scene takes taps again.
std::vector<std::string> extendedFoodDraws(std::initializer_list<Draw> draws);
// Asleep the larger food zone does nothing at all: after the steps of the load, no step
// starts and nothing waits.
std::vector<std::string> extendedFoodAsleep(const std::string& loadSteps);

// A clip of that many frames at 24 fps ends when its last frame shows.
constexpr double clipSeconds(int frames) { return (frames - 1) / 24.0; }

class LocationFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 0.01;
  // A moment measured in frames of FRAME lies within one frame of the exact time.
  static constexpr double FRAME_TOLERANCE = 0.011;

  void SetUp() override;
  void TearDown() override;

  // Builds the animal's own scene (or the plain base scene on its data), sets the hooks,
  // starts it and drains until the bundle has loaded. False when the callback never came.
  bool open(const std::string& animal);
  bool openBase(const std::string& animal);
  bool open(AnimalLocationPtr scene);
  // The host's three hooks, as a screen sets them before the bundle loads.
  void attachHooks();
  // paramsFor(animal) with a callback that counts readyCalls.
  LocationParams params(const std::string& animal);
  // A store of the files in `folder` over the installed one, as the main store until the test
  // ends: a test's own data objects and textures, found before the installed ones.
  bool overlayAssets(const std::filesystem::path& folder);
  // An installed data file ("frogData") as it stands, for a test to change and overlay.
  static nlohmann::json installedData(const std::string& name);
  // Drains the main thread until `done` or that many seconds of real time.
  static bool drainUntil(const std::function<bool()>& done, double seconds = 60);

  void tap(const std::string& type) { location->onTouched(type); }
  void run(double seconds);
  // Frames until done() holds; false when it did not within `limit` seconds of game time.
  bool runUntil(const std::function<bool()>& done, double limit = 30);
  // Frames until the step `key` starts on any object whose starts reach the host.
  bool runUntilStep(const std::string& key, double limit = 30);
  // Frames until the scene takes taps again (idle, sleep or the ability state).
  bool runUntilAccepting(double limit = 30);
  bool isAccepting() const;
  // Wakes the animal and taps the zone of every uncompleted necessary action in turn, each
  // once its step has started and the scene takes taps again; true once it may walk.
  bool doNecessaryActions();
  // Taps the walk zone frame by frame, as a child keeps trying, until the walk is requested.
  bool walkAway(double limit = 30);
  // The zone whose tap asks for a necessary action ("eating" → "food").
  static std::string zoneFor(const std::string& action);
  double now() const { return time->now(); }

  void runScript(const std::vector<std::string>& lines);

  Log take() { return std::exchange(log, {}); }
  // The entries of the log that start with `prefix`, without it.
  Log entries(char prefix) const;
  // How often the host heard that entry ("+fun").
  long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
  // The game time at which the host last heard that step start ("+clockFun"); -1 if never.
  double lastTimeOf(const std::string& entry) const;
  // The scene as its own class.
  template <class Scene>
  Scene& scene() {
    return dynamic_cast<Scene&>(*location);
  }
  // The hint's sparkles, 0 while hidden.
  float hintAlpha() const { return location->helpParticles()->helpParticles()->alpha(); }

  support::TempFolder storage;
  std::optional<animtest::ManualTime> time;
  AnimalLocationPtr location;
  Log log;
  std::vector<double> stepTimes;  // the game time of each "+key" entry
  int readyCalls = 0;
  int finishedCalls = 0;
  // Run inside the hooks, after logging: tests tear down from there.
  std::function<void(const std::string&)> onStep;
  std::function<void()> onFinished;

 private:
  std::shared_ptr<engine::AssetStore> m_overlaidStore;  // the installed store, nested in an overlay
};

// A scene under its screen's touch layer, built from the scene's data object, tapped with
// injected touches at the centres of its zones.
struct ZoneTaps {
  // Puts the scene and a touch layer of that data object on a stage of their own.
  void attach(const AnimalLocationPtr& location, const std::string& dataName);
  // Taps the centre of the n-th zone of that type.
  void tap(const std::string& type, int n = 0);
  // The layer lets go of its touches; before the scene goes.
  void release();

  std::unique_ptr<touchtest::TouchStage> screen;
  std::shared_ptr<GameTouchLayer> layer;
  std::vector<TouchZone> zones;
};

// The animal's scene on its own data, under its zones.
class TouchedLocationFixture : public LocationFixture {
 protected:
  void TearDown() override;
  void openUnderZones(const std::string& animal);

  ZoneTaps taps;
};

// Opens the script's scene and runs the script; instantiated by the test files.
class ScriptedScene : public LocationFixture, public ::testing::WithParamInterface<TapScript> {};

}  // namespace game::loctest

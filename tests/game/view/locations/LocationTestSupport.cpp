/*
 * Builds an animal's scene on the installed data and plays it in the way its screen would: a test
 * taps a zone type, then advances a hand-driven clock frame by frame until something happens. Two
 * kinds of waiting must stay apart, since loading is waited for in real time by draining the main
 * thread, while play advances only through time->frame. The scene reports back through three hooks
 * that fill one shared log, and nearly every wait and check reads that log or the scene's state.
 * The order is SetUp, open, taps and frames, then TearDown, which removes the scene before the
 * services are reset. Text scripts are a thin layer over these same calls.
 */
#include "tests/game/view/locations/LocationTestSupport.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/AnimalTable.h"
#include "game/configs/GameConfig.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/core/AnimalSceneFactory.h"
#include "game/view/core/AppBuilder.h"

namespace game::loctest {
namespace {

// The data files, the base set (the hint's sparkles) and the screen assets of every animal.
std::shared_ptr<engine::AssetStore> installedStore() {
  auto store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
  store->enqueue("assets/data");
  store->enqueue(GameConfig::getAssetsPathToDirectory(GameConfig::BASE_PATH));
  for (const std::string& animal : animals()) store->enqueue(GameConfig::getAssetsPathToDirectory(animal + "/"));
  if (!support::loadAndWait(*store)) return nullptr;
  return store;
}

// Splits on any run of whitespace, so a blank line gives an empty list, which runScript cannot
// take: it reads the first word with at(0).
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

// Found by gtest through the type's namespace, so a failing case prints its name and not a dump of
// the struct's bytes.
void PrintTo(const TapScript& script, std::ostream* os) { *os << script.name; }

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A draw {"0.5", "x"} becomes "accepting", "random 0.5", "tap foodExtended", "state x", "until x".
// The state is checked before any frame runs because the tap changes it at once, while the step
// itself may start only later.
std::vector<std::string> extendedFoodDraws(std::initializer_list<Draw> draws) {
  std::vector<std::string> lines;
  for (const Draw& d : draws)
    lines.insert(lines.end(), {"accepting", std::string("random ") + d.random, "tap foodExtended",
                               std::string("state ") + d.reaction, std::string("until ") + d.reaction});
  return lines;
}

// The first "starts" uses up the steps of the load, so the bare second one demands that none began
// in the 50 frames after the tap.
std::vector<std::string> extendedFoodAsleep(const std::string& loadSteps) {
  return {"starts " + loadSteps, "tap foodExtended", "run 0.5", "starts", "state sleep", "queued -"};
}

const std::vector<std::string>& animals() {
  // Built on the first call and kept for the process, so the returned reference stays valid.
  static const std::vector<std::string> ALL = [] {
    std::vector<std::string> names;
    for (const AnimalRow& row : AnimalTable::rows()) names.push_back(row.names.name);
    return names;
  }();
  return ALL;
}

LocationParams paramsFor(const std::string& animal) {
  LocationParams params;
  params.bundlePath = GameConfig::getBundlePathToDirectory(animal + "/");
  params.animationDataName = animal + "Data";
  // An unknown name leaves the default scene rules in place; makeScene is where such a name turns
  // into nullptr.
  if (const AnimalRow* row = AnimalTable::byName(animal)) params.scene = row->scene;  // as its screen hands it
  return params;
}

AnimalLocationPtr makeScene(const std::string& animal, LocationParams params) {
  const AnimalRow* row = AnimalTable::byName(animal);
  return row ? AnimalSceneFactory::of(*row)(std::move(params)) : nullptr;
}

// Also called by hand in the middle of a test to begin afresh, so each counter, hook and log has
// to be cleared here and not only by construction.
void LocationFixture::SetUp() {
  support::resetAllServices(storage.path());
  GameGlobs::setAppMode(GameConst::MOBILE_APP_ANDROID);
  GameGlobs::setScale(1);
  GameGlobs::setContainerWidth(1920);
  GameGlobs::setContainerHeight(1080);
  AppBuilder::setDirectories(support::installedDirectory(), storage.path());
  // A failed load is kept as well: the static stays null and each later test in the process stops
  // at the assertion below without trying again.
  static std::shared_ptr<engine::AssetStore> store = installedStore();  // one load per process
  ASSERT_TRUE(store);
  GameGlobs::setAssets(store);
  time.emplace();
  log.clear();
  stepTimes.clear();
  readyCalls = finishedCalls = 0;
  onStep = {};
  onFinished = {};
}

void LocationFixture::TearDown() {
  // There is no scene when a test opened none. Otherwise removeAll must come while the services
  // and the clock still exist.
  if (location) location->removeAll();
  if (m_overlaidStore) GameGlobs::assets()->removeStore("installed", false);  // the shared store lives on
  m_overlaidStore.reset();
  location.reset();
  support::resetAllServices();
}

// Needs SetUp's store in place, since it nests the current main store in the new one. The name
// "installed" must match the one TearDown removes.
bool LocationFixture::overlayAssets(const std::filesystem::path& folder) {
  m_overlaidStore = GameGlobs::assets();
  auto store = std::make_shared<engine::AssetStore>(1.0f, folder);
  store->enqueue(".");
  store->enqueue(m_overlaidStore, "installed");
  if (!support::loadAndWait(*store)) return false;
  GameGlobs::setAssets(store);
  return true;
}

nlohmann::json LocationFixture::installedData(const std::string& name) {
  std::ifstream in(support::installedDirectory() / "assets/data" / (name + ".json"));
  return nlohmann::json::parse(in);
}

// Loading runs on real time, hence the steady clock and the short sleep between drains. The
// condition is asked once more at the end, so a result that came with the last drain still counts.
bool LocationFixture::drainUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    engine::MainThreadQueue::drain();
    if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return done();
}

LocationParams LocationFixture::params(const std::string& animal) {
  LocationParams p = paramsFor(animal);
  p.callback = [this] { ++readyCalls; };
  return p;
}

bool LocationFixture::open(const std::string& animal) { return open(makeScene(animal, params(animal))); }

bool LocationFixture::openBase(const std::string& animal) {
  LocationParams base = params(animal);
  // Cleared after params() has filled it from the animal's row; the bundle path and data name stay
  // the animal's own.
  base.scene = {};  // the base scene's own rules on that animal's data
  return open(std::make_shared<AnimalLocation>(std::move(base)));
}

// Hooks go on before start(), so the steps that begin during the load are logged too. readyCalls
// returns to zero only in SetUp, so a second open in one test needs TearDown and SetUp in between,
// or it would not wait.
bool LocationFixture::open(AnimalLocationPtr scene) {
  if (!scene) return false;
  location = std::move(scene);
  attachHooks();
  location->start();
  return drainUntil([this] { return readyCalls > 0; });
}

void LocationFixture::attachHooks() {
  // Each "+key" entry adds exactly one time, which is what lets the two lists be matched later.
  // The test's own hook runs last, when both are already up to date.
  location->setOnCurrentAnimationChanged([this](const std::string& key) {
    log.push_back("+" + key);
    stepTimes.push_back(now());
    if (onStep) onStep(key);
  });
  location->setOnShowHelpActions([this](const std::string& action) { log.push_back("?" + action); });
  location->setOnFinishedGame([this] {
    log.push_back("!");
    ++finishedCalls;
    if (onFinished) onFinished();
  });
}

void LocationFixture::run(double seconds) {
  // The slack of 1e-9 absorbs rounding in the summed frame times: run(0.01) must be one frame, not
  // two when the sum lands a hair short.
  const double until = now() + seconds;
  while (now() + 1e-9 < until) time->frame(FRAME);
}

bool LocationFixture::runUntil(const std::function<bool()>& done, double limit) {
  const double until = now() + limit;
  // The condition is asked before the limit, so one that already holds costs no frame and one met
  // by the very last frame still succeeds.
  while (!done()) {
    if (now() >= until) return false;
    time->frame(FRAME);
  }
  return true;
}

bool LocationFixture::runUntilStep(const std::string& key, double limit) {
  // Only starts logged after this call count. A step that began inside the tap just before it is
  // not found, so check the log for that one.
  const std::size_t from = log.size();
  return runUntil(
      [&] {
        for (std::size_t i = from; i < log.size(); ++i)
          if (log[i] == "+" + key) return true;
        return false;
      },
      limit);
}

bool LocationFixture::isAccepting() const { return location->acceptsTaps(); }

bool LocationFixture::runUntilAccepting(double limit) {
  return runUntil([this] { return isAccepting(); }, limit);
}

std::string LocationFixture::zoneFor(const std::string& action) {
  static const std::map<std::string, std::string> ZONES = {
      {"wakeUp", "wake"}, {"eating", "food"}, {"secondEating", "secondFood"}, {"thirdEating", "thirdFood"},
      {"care", "care"},   {"play", "play"},   {"idleTap", "animal"},          {"idleSecondTap", "animal"},
      {"secondIdleTap", "secondAnimal"}, {"thirdIdleTap", "thirdAnimal"}};
  const auto found = ZONES.find(action);
  return found == ZONES.end() ? "" : found->second;
}

bool LocationFixture::doNecessaryActions() {
  // While the scene is not yet able to walk, an empty list is read as "still asleep", so the first
  // round taps the wake zone. The guard of 12 rounds ends a scene that makes no progress. The
  // return comes as the last action's step starts, not when it ends, and tests use
  // stepTimes.back() as that moment.
  for (int guard = 0; guard < 12 && !location->isAbilityToWalk(); ++guard) {
    if (!runUntilAccepting()) return false;
    const Log& open = location->uncompletedActions();
    const std::string action = open.empty() ? "wakeUp" : open.front();
    tap(zoneFor(action));
    if (!runUntilStep(action)) return false;
  }
  return location->isAbilityToWalk();
}

bool LocationFixture::walkAway(double limit) {
  return runUntil(
      [this] {
        // A refused tap leaves the state as it was, so the next frame tries again; an accepted one
        // shows in the state at once.
        if (location->state() != GameConst::WALK) tap(GameConst::WALK);
        return location->state() == GameConst::WALK;
      },
      limit);
}

Log LocationFixture::entries(char prefix) const {
  Log out;
  for (const std::string& entry : log)
    if (!entry.empty() && entry[0] == prefix) out.push_back(entry.substr(1));
  return out;
}

// With the log "+sleep", "?wakeUp", "+wakeUp" there are two times, and "+wakeUp" is read from
// index 1, not 2. The log must still hold its entries from the start, so do not call take() first.
double LocationFixture::lastTimeOf(const std::string& entry) const {
  double at = -1;
  std::size_t step = 0;  // stepTimes holds the step starts only
  for (const std::string& e : log) {
    if (e[0] != '+') continue;
    if (e == entry) at = stepTimes.at(step);
    ++step;
  }
  return at;
}

void ZoneTaps::attach(const AnimalLocationPtr& location, const std::string& dataName) {
  screen = std::make_unique<touchtest::TouchStage>(1920, 1080);
  screen->stage->addChild(location);
  const AnimalDataPtr data = AnimalData::of(dataName);
  layer = std::make_shared<GameTouchLayer>(data.get());
  screen->stage->addChild(layer);
  // The listener holds a bare pointer and does not keep the scene alive, so the layer has to go
  // first.
  layer->addEventListeners(
      [scene = location.get()](const Value& report) { scene->onTouched(report.get("type").asString()); });
  zones = data->touchObjects;
}

void ZoneTaps::tap(const std::string& type, int n) {
  for (const TouchZone& zone : zones) {
    // The count drops only on zones of the right type, because the first test short-circuits. With
    // n = 1 the first match is passed over and leaves 0, and the second match is tapped.
    if (zone.type != type || n-- > 0) continue;
    screen->tap(design(zone.x + zone.width / 2, zone.y + zone.height / 2));
    return;
  }
  ADD_FAILURE() << "no zone " << type;
}

void ZoneTaps::release() {
  if (layer) layer->removeAll();
  layer.reset();
  screen.reset();
}

void TouchedLocationFixture::openUnderZones(const std::string& animal) {
  ASSERT_TRUE(open(animal));
  taps.attach(location, animal + "Data");
}

// The base class drops the scene, so the touch layer above it is released beforehand.
void TouchedLocationFixture::TearDown() {
  taps.release();
  LocationFixture::TearDown();
}

}  // namespace game::loctest

namespace game::loctest {

void LocationFixture::runScript(const std::vector<std::string>& lines) {
  // Marks how much of the log earlier "starts" commands have checked. Each one begins there and
  // moves it to the end, passing over hints and the walk's "!".
  std::size_t seen = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::vector<std::string> w = words(line);
    const std::string& op = w.at(0);
    const std::string arg = w.size() > 1 ? w[1] : "";
    const Log rest(w.begin() + 1, w.end());
    if (op == "tap") {
      tap(arg);
    } else if (op == "until") {
      ASSERT_TRUE(runUntilStep(arg)) << "the step never started";
    } else if (op == "accepting") {
      ASSERT_TRUE(runUntilAccepting());
    } else if (op == "run") {
      run(std::stod(arg));
    } else if (op == "random") {
      // The number is parsed once and captured by value, so the source does not depend on this
      // line's words.
      RandomSource::set([r = std::stod(arg)] { return r; });
    } else if (op == "hint") {
      // Counted before any frame, so a hint that is already in the log does not satisfy the
      // command.
      const std::size_t hints = entries('?').size();
      ASSERT_TRUE(runUntil([&] { return entries('?').size() > hints; })) << "no hint came";
      // A dash stands for the empty name, which words() could never produce.
      EXPECT_EQ(entries('?').back(), arg == "-" ? "" : arg);
    } else if (op == "state") {
      EXPECT_EQ(location->state(), arg);
    } else if (op == "queued") {
      EXPECT_EQ(location->animalAnimation()->nextScenarioName(), arg == "-" ? "" : arg);
    } else if (op == "starts") {
      Log starts;
      for (; seen < log.size(); ++seen)
        if (log[seen][0] == '+') starts.push_back(log[seen].substr(1));
      EXPECT_EQ(starts, rest);
    } else if (op == "completed") {
      EXPECT_EQ(location->completedActions(), arg == "-" ? Log{} : rest);
    } else if (op == "able") {
      EXPECT_EQ(location->isAbilityToWalk(), arg == "1");
    } else if (op == "played") {
      EXPECT_EQ(location->isAbilityToWalkPlayed(), arg == "1");
    } else if (op == "won") {
      EXPECT_EQ(location->isWon(), arg == "1");
    } else if (op == "asleep") {
      EXPECT_EQ(location->isSleepingState(), arg == "1");
    } else {
      FAIL() << "unknown command";
    }
    // A fatal failure returns only from the function it occurs in, for instance a hook. This check
    // ends the script then, while failed EXPECT lines let it go on.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace game::loctest

namespace game::loctest {

TEST_P(ScriptedScene, TapSequences) {
  const TapScript& script = GetParam();
  ASSERT_TRUE(script.scene == TapScript::Scene::Base ? openBase(script.animal) : open(script.animal));
  runScript(script.lines);
}

}  // namespace game::loctest

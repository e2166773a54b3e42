// Tearing a scene down at any moment, also from inside its own hooks (in the scenes with a
// visitor at every report of a whole visit), and the scenes that cannot be built: a missing
// bundle folder, a truncated bundle, a missing or broken data object, and a bundle that
// arrives after the teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/display/DisposalQueue.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/core/AppBuilder.h"
#include "game/tools/MathMethods.h"
#include "tests/game/AnimationTestSupport.h"
#include "tests/game/view/locations/LocationTestSupport.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using namespace game::loctest;
using pellowin::testing::TraceCapture;
namespace fs = std::filesystem;

namespace {

enum class How {
  RemoveAll,     // the screen's hide: removeAll, then it lets go of the scene
  DisposeChild,  // the scene as a child of the screen, removed with dispose
};

enum class When {
  BeforeTheBundle,   // removeAll right after start
  InFirstStepStart,  // inside the host hook of the first "sleep" step, while the scene is built
  InWakeUpStart,
  InHint,  // inside the host's hint hook
  InAbilityStart,
  InWalkStart,
  InFinishedGame,  // the screen leaves from the walk's end
};

struct Case {
  const char* animal;
  How how;
  When when;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.animal << "/" << static_cast<int>(c.how) << "/" << static_cast<int>(c.when);
}

class LocationTeardown : public LocationFixture, public ::testing::WithParamInterface<Case> {
 protected:
  std::shared_ptr<engine::Container> screen = std::make_shared<engine::Container>();
  bool tornDown = false;

  void tearDownScene() {
    if (tornDown) return;
    tornDown = true;
    AnimalLocationPtr scene = std::exchange(location, nullptr);  // the screen lets go at once
    if (GetParam().how == How::RemoveAll) {
      scene->removeAll();
      scene->removeFromParent();
    } else {
      scene->removeFromParent(true);
    }
  }
};

}  // namespace

TEST_P(LocationTeardown, LeavesNothingRunning) {
  const Case& c = GetParam();
  AnimalLocationPtr scene = makeScene(c.animal, params(c.animal));
  std::weak_ptr<AnimalLocation> watch = scene;
  screen->addChild(scene);
  location = scene;
  scene.reset();
  attachHooks();

  auto keyHook = [&](const std::string& key) {
    if ((c.when == When::InFirstStepStart && key == "sleep") || (c.when == When::InWakeUpStart && key == "wakeUp") ||
        (c.when == When::InAbilityStart && key == "abilityToWalk") || (c.when == When::InWalkStart && key == "walk"))
      tearDownScene();
  };
  onStep = keyHook;
  onFinished = [&] {
    if (c.when == When::InFinishedGame) tearDownScene();
  };
  location->setOnShowHelpActions([&](const std::string& action) {
    log.push_back("?" + action);
    if (c.when == When::InHint) tearDownScene();
  });

  TraceCapture traces;
  if (c.when == When::BeforeTheBundle) {
    location->start();
    tearDownScene();
    if (c.how == How::RemoveAll) {
      ASSERT_TRUE(drainUntil([&] { return traces.contains("came after the teardown"); }));
    } else {
      drainUntil([] { return false; }, 0.5);  // disposed: the load's completion is not even delivered
    }
  } else {
    AnimalLocation* raw = location.get();
    raw->start();
    ASSERT_TRUE(drainUntil([&] { return readyCalls > 0 || tornDown; }));
    if (c.when == When::InWakeUpStart) tap("wake");
    if (c.when == When::InAbilityStart || c.when == When::InWalkStart || c.when == When::InFinishedGame) {
      ASSERT_TRUE(doNecessaryActions());
    }
    if (c.when == When::InWalkStart || c.when == When::InFinishedGame) { ASSERT_TRUE(walkAway()); }
    ASSERT_TRUE(runUntil([&] { return tornDown; }));
  }
  ASSERT_TRUE(tornDown);
  EXPECT_EQ(readyCalls, c.when == When::BeforeTheBundle || c.when == When::InFirstStepStart ? 0 : 1);

  const Log before = log;
  run(20);
  EXPECT_EQ(log, before);                   // nothing reaches the host any more
  EXPECT_EQ(AppClock::clock().size(), 0u);  // no clip, tween or delayed call left
  EXPECT_EQ(TimeProcessor::size(), 0u);     // every timer dropped
  EXPECT_EQ(screen->numChildren(), 0);
  engine::DisposalQueue::flush();
  EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LocationTeardown,
    ::testing::Values(
        Case{"cat", How::RemoveAll, When::BeforeTheBundle}, Case{"cat", How::DisposeChild, When::BeforeTheBundle},
        Case{"cat", How::RemoveAll, When::InFirstStepStart},
        Case{"butterfly", How::DisposeChild, When::InFirstStepStart},
        Case{"rabbit", How::RemoveAll, When::InFirstStepStart}, Case{"cat", How::RemoveAll, When::InWakeUpStart},
        Case{"cat", How::DisposeChild, When::InHint}, Case{"sheep", How::RemoveAll, When::InHint},
        Case{"pigCow", How::RemoveAll, When::InAbilityStart}, Case{"cat", How::RemoveAll, When::InWalkStart},
        Case{"cat", How::RemoveAll, When::InFinishedGame}, Case{"cat", How::DisposeChild, When::InFinishedGame},
        Case{"pecker", How::RemoveAll, When::InFinishedGame}, Case{"ladybug", How::RemoveAll, When::InFinishedGame}));

// Every scene's teardown, with its extras and timers, a hint showing and the fun object busy.
class EverySceneTeardown : public LocationFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EverySceneTeardown, WhileAsleep) {
  ASSERT_TRUE(open(GetParam()));
  std::weak_ptr<AnimalLocation> watch = location;
  run(4);
  tap("fun");
  tap("funShovel");
  run(3);  // the hint shows
  location->removeAll();
  location->removeAll();  // a second call does nothing more
  location.reset();
  run(10);
  EXPECT_EQ(AppClock::clock().size(), 0u);
  EXPECT_EQ(TimeProcessor::size(), 0u);
  engine::DisposalQueue::flush();
  EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneTeardown, ::testing::ValuesIn(animals()),
                         [](const auto& paramInfo) { return paramInfo.param; });

namespace {

class UnbuildableLocation : public LocationFixture {
 protected:
  // A copy of the cat's bundle in an installed directory of the test's own, named relative to it.
  fs::path copyOfCatBundle() {
    const fs::path from = support::installedDirectory() / paramsFor("cat").bundlePath;
    const fs::path to = storage.path() / "catBundle";
    fs::copy(from, to, fs::copy_options::recursive);
    AppBuilder::setDirectories(storage.path(), storage.path());
    return to;
  }
  static void truncateHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

  // Starts a scene that cannot play and checks the screen's way out: the callback at a
  // later frame, no clip, taps and timers harmless, a clean teardown.
  void expectEmptySceneThatStillCallsBack(LocationParams p, const std::string& traced) {
    TraceCapture traces;
    location = makeScene("cat", std::move(p));
    location->start();
    EXPECT_EQ(readyCalls, 0);  // never inside start
    ASSERT_TRUE(drainUntil([&] { return readyCalls > 0; }));
    EXPECT_TRUE(traces.contains(traced)) << traced;
    EXPECT_EQ(location->animalAnimation(), nullptr);
    for (const char* type : {"animal", "wake", "food", "fun", "walk"}) tap(type);
    run(20);
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(AppClock::clock().size(), 0u);
    location->removeAll();
    EXPECT_EQ(TimeProcessor::size(), 0u);
  }
};

}  // namespace

TEST_F(UnbuildableLocation, AMissingBundleFolder) {
  LocationParams p = params("cat");
  p.bundlePath = "androidAssets/nowhere/bundle/";
  expectEmptySceneThatStillCallsBack(p, "did not load");
}

TEST_F(UnbuildableLocation, ATruncatedManifest) {
  const fs::path bundle = copyOfCatBundle();
  truncateHalf(bundle / "bundle.json");
  LocationParams p = params("cat");
  p.bundlePath = "catBundle";
  expectEmptySceneThatStillCallsBack(p, "did not load");
}

TEST_F(UnbuildableLocation, AMissingDataObject) {
  LocationParams p = params("cat");
  p.animationDataName = "noSuchData";
  expectEmptySceneThatStillCallsBack(p, "no usable data object \"noSuchData\"");
}

TEST_F(UnbuildableLocation, ADataObjectThatBreaksARule) {
  nlohmann::json broken =
      nlohmann::json::parse(std::ifstream(support::installedDirectory() / "assets/data/catData.json"));
  broken["touchObjects"][0]["width"] = "0";  // a zone of no area
  animtest::writeText(storage.path() / "data" / "brokenData.json", broken.dump());
  GameGlobs::setAssets(animtest::loadStore(storage.path() / "data"));
  LocationParams p = params("cat");
  p.animationDataName = "brokenData";
  expectEmptySceneThatStillCallsBack(p, "no usable data object \"brokenData\"");
}

// A timeline cut short is left out of the bundle: its step is skipped, the rest plays.
TEST_F(UnbuildableLocation, ATruncatedTimelinePlaysTheRest) {
  TraceCapture traces;
  const fs::path bundle = copyOfCatBundle();
  truncateHalf(bundle / "cat_sleep.timeline.json");
  LocationParams p = params("cat");
  p.bundlePath = "catBundle";
  ASSERT_TRUE(open(makeScene("cat", p)));
  EXPECT_TRUE(traces.contains("cat_sleep"));
  const Log starts = entries('+');
  EXPECT_EQ(std::count(starts.begin(), starts.end(), "sleep"), 0);
  EXPECT_EQ(std::count(starts.begin(), starts.end(), "sleep2"), 1);
  tap("wake");
  ASSERT_TRUE(runUntilStep("idle"));
  tap("food");
  ASSERT_TRUE(runUntilStep("eating"));
}

TEST_F(UnbuildableLocation, ASceneReleasedBeforeItsBundleCameIsNeverCalled) {
  location = makeScene("cat", params("cat"));
  location->start();
  location.reset();
  engine::DisposalQueue::flush();
  drainUntil([] { return false; }, 0.5);  // the load completes in this time
  EXPECT_EQ(readyCalls, 0);
  EXPECT_EQ(AppClock::clock().size(), 0u);
}

namespace {

// A visit to a scene with a visitor, played by a child who waits for each hint and then taps
// what it points to, and taps the fun objects now and then: every object of the scene reports
// (the visitor, the clock, the carrot, the bubble). The scene is torn down, as its screen
// hides, inside a host hook at any one of its reports, or between two frames.
class VisitTeardown : public LocationFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  static constexpr int FUN_TAP_FRAMES = 600;
  // The reports of one entry that the teardown is tried at: the bubble's third "funStart" is
  // its restart, the stork's second "abilityToWalkStop" the end of its exit.
  static constexpr long OCCURRENCES = 3;
  static constexpr double PATIENCE = 12;  // seconds without a hint before the child taps anyway

  struct Moment {
    std::string entry;   // a log entry ("+key", "?action", "!"): torn down inside that hook
    long occurrence = 0;  // at its n-th report, from 1
    double at = -1;       // or between frames at that game time
  };

  // Plays the visit until the moment (none: to its end); false when the scene never got that far.
  bool playVisit(const Moment& moment) {
    RandomSource::set([] { return 0.3; });  // the same hints in every replay
    tornDown = false;
    hints = 0;
    screen = std::make_shared<engine::Container>();
    AnimalLocationPtr scene = makeScene(GetParam(), params(GetParam()));
    watch = scene;
    screen->addChild(scene);
    location = std::move(scene);
    attachHooks();
    const auto atEntry = [this, moment] {
      if (!log.empty() && log.back() == moment.entry &&
          std::count(log.begin(), log.end(), moment.entry) == moment.occurrence)
        tearDownScene();
    };
    onStep = [atEntry](const std::string&) { atEntry(); };
    onFinished = atEntry;
    location->setOnShowHelpActions([this, atEntry](const std::string& action) {
      log.push_back("?" + action);
      ++hints;
      atEntry();
    });
    location->start();
    if (!drainUntil([&] { return readyCalls > 0 || tornDown; })) return false;

    int seenHints = 0;
    double lastTap = now();
    for (int frame = 0; !tornDown && finishedCalls == 0 && now() < 200; ++frame) {
      if (moment.at >= 0 && now() >= moment.at) {
        tearDownScene();
        break;
      }
      if (frame % FUN_TAP_FRAMES == 0) {
        tap("fun");
        if (!tornDown) tap("funCarrot");
      }
      if (!tornDown && location->acceptsTaps() && (hints > seenHints || now() - lastTap > PATIENCE)) {
        seenHints = hints;
        lastTap = now();
        tap(nextZone());
      }
      time->frame(FRAME);
    }
    return tornDown || (moment.entry.empty() && moment.at < 0 && finishedCalls == 1);
  }

  std::string nextZone() const {
    if (location->isSleepingState()) return "wake";
    if (location->isAbilityToWalkPlayed()) return "walk";
    const Log& open = location->uncompletedActions();
    // With nothing left to do before the visitor comes, the animal itself (the fish's and the
    // frog's second reactions).
    return open.empty() ? "animal" : zoneFor(open.front());
  }

  void tap(const std::string& type) {
    if (location) location->onTouched(type);
  }

  void tearDownScene() {
    if (tornDown) return;
    tornDown = true;
    AnimalLocationPtr scene = std::exchange(location, nullptr);  // the screen lets go at once
    scene->removeAll();
    scene->removeFromParent();
  }

  void expectNothingLeft() {
    EXPECT_EQ(TimeProcessor::size(), 0u);  // every timer dropped at once, not merely spent later
    const Log before = log;
    const int finished = finishedCalls;
    run(20);
    EXPECT_EQ(log, before);  // nothing reaches the host any more
    EXPECT_EQ(finishedCalls, finished);
    EXPECT_EQ(AppClock::clock().size(), 0u);
    EXPECT_EQ(TimeProcessor::size(), 0u);
    EXPECT_EQ(screen->numChildren(), 0);
    engine::DisposalQueue::flush();
    EXPECT_TRUE(watch.expired());
  }

  // The whole visit, untouched: what it reports and how long it takes.
  bool recordVisit() {
    const bool played = playVisit({});
    reports = log;
    length = now();
    TearDown();
    SetUp();
    return played;
  }

  std::shared_ptr<engine::Container> screen;
  std::weak_ptr<AnimalLocation> watch;
  bool tornDown = false;
  int hints = 0;
  Log reports;
  double length = 0;
};

}  // namespace

TEST_P(VisitTeardown, InsideEveryHookOfAVisit) {
  ASSERT_TRUE(recordVisit());
  ASSERT_TRUE(std::find(reports.begin(), reports.end(), "+abilityToWalkStop") != reports.end());
  ASSERT_EQ(reports.back(), "!");
  for (auto report = reports.begin(); report != reports.end(); ++report) {
    const long occurrence = std::count(reports.begin(), report + 1, *report);
    if (occurrence > OCCURRENCES) continue;
    SCOPED_TRACE(*report + " #" + std::to_string(occurrence));
    TraceCapture traces;
    ASSERT_TRUE(playVisit({*report, occurrence}));
    expectNothingLeft();
    EXPECT_EQ(traces.lines(), std::vector<std::string>{});  // nothing half-built plays on
    TearDown();
    SetUp();
  }
}

TEST_P(VisitTeardown, BetweenFramesAnywhereInAVisit) {
  ASSERT_TRUE(recordVisit());
  constexpr int MOMENTS = 16;
  for (int i = 0; i < MOMENTS; ++i) {
    const double at = length * (i + 0.37) / MOMENTS;
    SCOPED_TRACE(at);
    TraceCapture traces;
    ASSERT_TRUE(playVisit({"", 0, at}));
    expectNothingLeft();
    EXPECT_EQ(traces.lines(), std::vector<std::string>{});
    TearDown();
    SetUp();
  }
}

INSTANTIATE_TEST_SUITE_P(Visited, VisitTeardown, ::testing::Values("mouse", "fish", "hamster", "frog"),
                         [](const auto& paramInfo) { return std::string(paramInfo.param); });

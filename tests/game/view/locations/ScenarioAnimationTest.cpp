/*
 * Drives a ScenarioAnimation through small made-up scenarios and checks which steps start, which
 * clips end and in what order. SetUp writes a data record and a bundle of short timelines to a
 * temporary folder, loads both and builds a player on them. The tests then move the shared clock
 * one frame at a time, while the player's two callbacks write "+key" and "-key" into a log that
 * each expectation empties. The last part lets an owner destroy the player from inside those
 * callbacks and checks that nothing keeps running or stays alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/BundleClip.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Image.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/view/locations/ScenarioAnimation.h"
#include "tests/engine/text/TraceCapture.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/AnimationTestSupport.h"

using namespace game;

namespace {

// Timelines at 10 fps: a clip of n frames first ends after n - 1 periods, then every n.
const std::vector<animtest::TimelineSpec> TIMELINES = {
    {"tSleep", 3}, {"tSleep2", 2}, {"tWake", 2}, {"tIdle", 4}, {"tWalk", 2}};

// The name "sleep" stands here twice, and the last entry would loop the walk; the tests expect the
// step "sleep", so the first entry of a name has to win. "idle" and "idleTap" share one timeline,
// which is why the callbacks are checked by animation key and the shown clip by timeline name.
// "ghost" names a timeline that is not in TIMELINES, and "unmapped" has no entry in animationNames
// at all.
const char* DATA = R"({
  "animationNames": {"sleep": "tSleep", "sleep2": "tSleep2", "wakeUp": "tWake", "idle": "tIdle", "idleTap": "tIdle",
                     "walk": "tWalk", "ghost": "noSuchTimeline", "silent": ""},
  "scenarios": [
    {"name": "sleep", "steps": [{"type": "sequence", "animationName": "sleep"},
                                {"type": "sequence", "animationName": "sleep2"},
                                {"type": "scenario", "scenarioName": "sleep"}]},
    {"name": "wakeUp", "steps": [{"type": "sequence", "animationName": "wakeUp"},
                                 {"type": "scenario", "scenarioName": "idle"}]},
    {"name": "idle", "steps": [{"type": "sequence", "animationName": "idle", "frameRate": 12},
                               {"type": "scenario", "scenarioName": "idle"}]},
    {"name": "walk", "steps": [{"type": "loop", "animationName": "walk"}]},
    {"name": "rest", "steps": [{"type": "idle", "animationName": "idleTap", "frame": 3}]},
    {"name": "once", "steps": [{"type": "sequence", "animationName": "wakeUp", "playAndStop": true}]},
    {"name": "repeating", "steps": [{"type": "sequence", "animationName": "wakeUp"}]},
    {"name": "cycleA", "steps": [{"type": "scenario", "scenarioName": "cycleB"}]},
    {"name": "cycleB", "steps": [{"type": "scenario", "scenarioName": "cycleA"}]},
    {"name": "gaps", "steps": [{"type": "sequence", "animationName": "ghost"},
                               {"type": "sequence", "animationName": "silent"},
                               {"type": "sequence", "animationName": "unmapped"},
                               {"type": "sequence", "animationName": "wakeUp"}]},
    {"name": "hollow", "steps": [{"type": "sequence", "animationName": "ghost"},
                                 {"type": "scenario", "scenarioName": "hollow"}]},
    {"name": "sleep", "steps": [{"type": "loop", "animationName": "walk"}]}
  ]})";

using Log = std::vector<std::string>;

struct ScenarioPlayer : ::testing::Test {
  support::TempFolder storage;
  engine::AnimationBundlePtr bundle;
  ScenarioAnimationPtr player;
  Log log;            // "+key" at a step start, "-key" at a clip's end
  Log shownAtChange;  // the timeline still shown when a step start is reported

  // The order matters: the services are reset before the new assets go in, and makePlayer reads
  // the record from those assets. If the bundle fails to load, the assertion leaves before a
  // player exists.
  void SetUp() override {
    support::resetAllServices(storage.path());
    animtest::writeText(storage.path() / "data" / "testAnimalData.json", DATA);
    GameGlobs::setAssets(animtest::loadStore(storage.path() / "data"));
    animtest::writeBundle(storage.path() / "bundle", TIMELINES);
    bundle = animtest::loadBundle(storage.path() / "bundle");
    ASSERT_TRUE(bundle);
    player = makePlayer();
  }
  // The player goes before the bundle its clips come from. Both may be null here: SetUp can stop
  // early, and the teardown tests take the player out of the fixture.
  void TearDown() override {
    if (player) player->removeAll();
    player.reset();
    if (bundle) bundle->dispose();
    support::resetAllServices();
  }
  ScenarioAnimationPtr makePlayer() {
    // Read as it stands: the player meets faults that the load check would refuse.
    auto p = std::make_shared<ScenarioAnimation>(
        AnimalData::read("testAnimalData", *GameGlobs::assets()->getObject("testAnimalData")));
    p->setBundle(bundle);
    // The callback keeps a bare pointer. A shared one would make the player own itself through its
    // own callback, and it would never be freed.
    ScenarioAnimation* raw = p.get();
    p->setOnCurrentAnimationChanged([this, raw](const std::string& key) {
      log.push_back("+" + key);
      shownAtChange.push_back(raw->animation() ? raw->animationName() : "none");
    });
    p->setOnCurrentAnimationCompleted([this](const std::string& key) { log.push_back("-" + key); });
    return p;
  }
  // One tick is one frame at 10 fps. The clock advances in n small steps, not one large one, so
  // each clip end falls on a known tick.
  static void ticks(int n) {
    for (int i = 0; i < n; ++i) AppClock::clock().advanceTime(0.1);
  }
  // Hands over the log and leaves it empty, so an expectation covers just the events since the
  // last call. shownAtChange is not emptied and grows through the whole test.
  Log take() { return std::exchange(log, {}); }
};

}  // namespace

TEST_F(ScenarioPlayer, StepsFollowOneAnotherAndJumpsCycle) {
  player->playScenario("sleep");
  EXPECT_EQ(take(), (Log{"+sleep"}));
  ASSERT_NE(player->animation(), nullptr);
  EXPECT_EQ(player->animationName(), "tSleep");
  ticks(5);
  // tSleep has 3 frames and ends on tick 2, tSleep2 has 2 and ends on tick 3, then the jump
  // restarts "sleep", which ends on tick 5.
  EXPECT_EQ(take(), (Log{"-sleep", "+sleep2", "-sleep2", "+sleep", "-sleep", "+sleep2"}));
  // Each step start is reported while the previous clip is still shown.
  EXPECT_EQ(shownAtChange, (Log{"none", "tSleep", "tSleep2", "tSleep"}));
  EXPECT_EQ(player->currentScenarioName(), "sleep");
  EXPECT_EQ(player->numChildren(), 1);  // one clip at a time
  // A replaced clip must leave the clock, or it would go on ticking unseen.
  EXPECT_EQ(AppClock::clock().size(), 1u);
}

TEST_F(ScenarioPlayer, AQueuedScenarioStartsAtTheEndOfTheShownClip) {
  player->playScenario("sleep");
  ticks(2);
  EXPECT_EQ(take(), (Log{"+sleep", "-sleep", "+sleep2"}));
  // Queued while "sleep2" is shown, so at that clip's end it takes the place of the jump back to
  // "sleep".
  player->setNextScenarioName("wakeUp");
  ticks(1);
  EXPECT_EQ(take(), (Log{"-sleep2", "+wakeUp"}));
  EXPECT_EQ(shownAtChange.back(), "tSleep2");
  EXPECT_EQ(player->nextScenarioName(), "");
  EXPECT_EQ(player->animationName(), "tWake");
  ticks(1);
  EXPECT_EQ(take(), (Log{"-wakeUp", "+idle"}));
  EXPECT_EQ(player->currentScenarioName(), "idle");
}

TEST_F(ScenarioPlayer, ALoopStepReportsEveryPassAndStopsWhenTheOwnerStopsIt) {
  player->playScenario("walk");
  ticks(5);
  // The 2-frame clip ends on ticks 1, 3 and 5. The step start is reported once, not at each pass.
  EXPECT_EQ(take(), (Log{"+walk", "-walk", "-walk", "-walk"}));

  auto other = makePlayer();
  other->setOnCurrentAnimationCompleted([this, raw = other.get()](const std::string& key) {
    log.push_back("-" + key);
    raw->animation()->stop();
  });
  // Both players write to the same log, so the first one's loop must be silenced before the second
  // is counted.
  player->removeAll();
  other->playScenario("walk");
  ticks(10);
  EXPECT_EQ(take(), (Log{"+walk", "-walk"}));
  // TearDown looks after the fixture's player alone, so this one is cleared here.
  other->removeAll();
}

TEST_F(ScenarioPlayer, AnIdleStepStandsStillAndNeverEnds) {
  player->playScenario("rest");
  player->setNextScenarioName("walk");
  ticks(20);
  EXPECT_EQ(take(), (Log{"+idleTap"}));
  ASSERT_NE(player->animation(), nullptr);
  EXPECT_EQ(player->animation()->currentFrame(), 3);
  EXPECT_FALSE(player->animation()->isPlaying());
  // A queued scenario does not cut in by itself; it needs a clip end, and a still frame gives
  // none.
  EXPECT_EQ(player->nextScenarioName(), "walk");  // waits for a clip end that never comes
}

TEST_F(ScenarioPlayer, PlayAndStopHoldsTheLastFrame) {
  struct Case {
    const char* scenario;
    Log expected;
    bool playingAfter;
  };
  // tWake has 2 frames. With playAndStop it ends once, on tick 1, and holds frame 2, the last one,
  // since frames count from 1. Without it the single step plays on and ends on ticks 1, 3 and 5,
  // with no second "+wakeUp".
  for (const Case& c : {Case{"once", {"+wakeUp", "-wakeUp"}, false},
                        Case{"repeating", {"+wakeUp", "-wakeUp", "-wakeUp", "-wakeUp"}, true}}) {
    SCOPED_TRACE(c.scenario);
    player->playScenario(c.scenario);
    ticks(5);
    EXPECT_EQ(take(), c.expected);
    EXPECT_EQ(player->animation()->isPlaying(), c.playingAfter);
    if (!c.playingAfter) {
      EXPECT_EQ(player->animation()->currentFrame(), 2);
    }
  }
}

TEST_F(ScenarioPlayer, AQueueSetInTheCompletionStartsInThatSameEnd) {
  // The queue has to be read after this callback returns; read earlier, "walk" would wait one more
  // clip and "sleep2" would start first.
  player->setOnCurrentAnimationCompleted([this](const std::string& key) {
    log.push_back("-" + key);
    if (key == "sleep") player->setNextScenarioName("walk");
  });
  player->playScenario("sleep");
  ticks(2);
  EXPECT_EQ(take(), (Log{"+sleep", "-sleep", "+walk"}));  // in place of "sleep2"
  EXPECT_EQ(player->nextScenarioName(), "");
}

TEST_F(ScenarioPlayer, AQueueSetInAChangeCallback) {
  // In the change callback of the queued scenario's first step: emptied at once, never starts.
  player->setOnCurrentAnimationChanged([this](const std::string& key) {
    log.push_back("+" + key);
    if (key == "wakeUp") player->setNextScenarioName("walk");
  });
  player->playScenario("sleep");
  player->setNextScenarioName("wakeUp");
  // "sleep" ends on tick 2 and starts "wakeUp", whose callback queues "walk". The queue is cleared
  // after that callback, so the end on tick 3 follows the scenario's own jump to "idle".
  ticks(3);
  EXPECT_EQ(take(), (Log{"+sleep", "-sleep", "+wakeUp", "-wakeUp", "+idle"}));
  EXPECT_EQ(player->nextScenarioName(), "");

  // In the change callback of an ordinary step start: it stays for the next end.
  player->setOnCurrentAnimationChanged([this](const std::string& key) {
    log.push_back("+" + key);
    if (key == "sleep2") player->setNextScenarioName("walk");
  });
  player->playScenario("sleep");
  ticks(3);
  EXPECT_EQ(take(), (Log{"+sleep", "-sleep", "+sleep2", "-sleep2", "+walk"}));
}

TEST_F(ScenarioPlayer, StopFreezesTheClipUntilTheNextScenario) {
  player->playScenario("walk");
  ticks(1);
  // Without the stop, ten more ticks would add five more ends of the 2-frame loop.
  player->stop();
  ticks(10);
  EXPECT_EQ(take(), (Log{"+walk", "-walk"}));
  EXPECT_FALSE(player->animation()->isPlaying());
  player->playScenario("sleep");
  ticks(2);
  EXPECT_EQ(take(), (Log{"+sleep", "-sleep", "+sleep2"}));
}

TEST_F(ScenarioPlayer, ADirectPlayReplacesTheClipAndKeepsTheQueue) {
  player->playScenario("sleep");
  player->setNextScenarioName("walk");
  ticks(1);
  player->playScenario("wakeUp");
  // No "-sleep" appears: a clip that is replaced before its end is not reported as completed.
  EXPECT_EQ(take(), (Log{"+sleep", "+wakeUp"}));
  EXPECT_EQ(shownAtChange.back(), "tSleep");
  EXPECT_EQ(player->animationName(), "tWake");
  EXPECT_EQ(player->nextScenarioName(), "walk");
  ticks(1);
  EXPECT_EQ(take(), (Log{"-wakeUp", "+walk"}));
}

TEST_F(ScenarioPlayer, ANameWithoutEntryLeavesTheClipRunningAndReportingNothing) {
  TraceCapture traces;
  player->playScenario("sleep");
  player->playScenario("nope");
  EXPECT_EQ(traces.count("\"nope\""), 1);
  EXPECT_EQ(player->currentScenarioName(), "sleep");
  // The 3-frame clip still passes its end on ticks 2 and 5, but a failed play has silenced the
  // reports and the step to "sleep2".
  ticks(6);
  EXPECT_EQ(take(), (Log{"+sleep"}));
  EXPECT_TRUE(player->animation()->isPlaying());
  player->setNextScenarioName("walk");  // a later queue still starts at the next end
  ticks(2);
  // The next end comes on tick 8, the second of these two. It starts the queued scenario, still
  // without a "-sleep".
  EXPECT_EQ(take(), (Log{"+walk"}));
  player->setNextScenarioName("nope2");
  ticks(2);
  // Here the unknown name comes from the queue. The clip's end is reported first, then the name is
  // traced and dropped, so the queue does not hold on to it.
  EXPECT_EQ(take(), (Log{"-walk"}));
  EXPECT_EQ(player->nextScenarioName(), "");
  EXPECT_EQ(traces.count("\"nope2\""), 1);
}

TEST_F(ScenarioPlayer, BadDataIsTracedAndNeverHangs) {
  TraceCapture traces;
  player->playScenario("cycleA");  // jumps without a clip, back and forth
  EXPECT_EQ(traces.count("cycle"), 1);
  EXPECT_EQ(player->animation(), nullptr);

  player->playScenario("gaps");  // three steps without a timeline, then one with
  EXPECT_EQ(take(), (Log{"+wakeUp"}));
  EXPECT_EQ(traces.count("skipped"), 3);
  EXPECT_EQ(traces.count("noSuchTimeline"), 1);

  // The only real step has no timeline and the jump leads back to it, so the player has to give up
  // after a pass that showed nothing.
  player->playScenario("hollow");  // skips and jumps forever without a clip
  EXPECT_EQ(traces.count("no clip"), 1);
  EXPECT_EQ(player->animationName(), "tWake");  // the shown clip stays
  EXPECT_TRUE(take().empty());

  // A player without a data record is allowed: it traces the request and shows nothing.
  auto orphan = std::make_shared<ScenarioAnimation>(nullptr);
  orphan->playScenario("sleep");
  EXPECT_EQ(traces.count("no data record, so no scenario \"sleep\""), 1);
}

TEST_F(ScenarioPlayer, ClipsArePlacedOnTheDeviceLikeEveryOtherElement) {
  struct Case {
    double scale, width, height;
    engine::Point expected;
  };
  // The expected point is the design point divided by the scale, plus the margin: 100 / 0.5 - 120
  // = 80 and 200 / 0.5 + 0 = 400. A margin is half of what the container has beyond 1920 x 1080
  // divided by the scale: (3600 - 3840) / 2 = -120.
  for (const Case& c : {Case{0.5, 3600, 2160, {80, 400}},  // marginLeft -120, marginTop 0
                        Case{2, 1000, 540, {70, 100}},     // marginLeft 20
                        Case{1, 1920, 1200, {100, 260}}}) {  // marginTop 60
    SCOPED_TRACE(c.scale);
    GameGlobs::setScale(c.scale);
    GameGlobs::setContainerWidth(c.width);
    GameGlobs::setContainerHeight(c.height);
    // Played again for each case, after the globals are set, so that the new clip is placed by the
    // new values.
    player->playScenario("walk");
    const engine::BundleClip* clip = player->animation();
    ASSERT_EQ(clip->numChildren(), 1);
    const engine::Point shown = clip->childAt(0)->localToGlobal({0, 0});  // the dot's design (100, 200)
    EXPECT_NEAR(shown.x, c.expected.x, 1e-3);
    EXPECT_NEAR(shown.y, c.expected.y, 1e-3);
    EXPECT_FLOAT_EQ(clip->scaleX(), static_cast<float>(1 / c.scale));
  }
  EXPECT_EQ(player->x(), 0);  // the player stays at its owner's origin
}

namespace {

// RemoveAll clears the player but keeps the object; the other three also give up the last
// reference to it.
enum class Teardown { RemoveAll, Dispose, DisposeWithBundle, DropLastReference };
// InChanged comes while the previous clip, if there is one, is still shown; InCompleted comes at a
// clip's end, before the next step starts.
enum class Moment { InChanged, InCompleted };

struct TeardownCase {
  Teardown how;
  Moment when;
  const char* scenario;
  std::string key;  // the callback key at which the owner tears down
  // The log stops at the callback that tears down; one entry more means the player carried on
  // afterwards.
  Log expected;
};

struct PlayerTeardown : ScenarioPlayer, ::testing::WithParamInterface<TeardownCase> {};

}  // namespace

// The owner tears the player down from inside its own callbacks (a walk's end ends the
// location): the player does nothing more, and nothing it held outlives it.
TEST_P(PlayerTeardown, InsideItsOwnCallbacks) {
  const TeardownCase& c = GetParam();
  // Taken out of the fixture so that no hidden reference keeps the player alive and TearDown
  // leaves it alone.
  ScenarioAnimationPtr owned = std::exchange(player, nullptr);
  std::weak_ptr<ScenarioAnimation> watch = owned;
  auto tearDown = [&] {
    switch (c.how) {
      case Teardown::RemoveAll:
        owned->removeAll();
        break;
      case Teardown::Dispose:
        owned->removeFromParent(true);
        owned.reset();
        break;
      case Teardown::DisposeWithBundle:
        // The clip is dropped before its bundle is disposed of. The fixture's pointer stays set,
        // so TearDown disposes of the bundle a second time.
        owned->removeAll();
        bundle->dispose();
        owned->removeFromParent(true);
        owned.reset();
        break;
      case Teardown::DropLastReference:
        owned.reset();
        break;
    }
  };
  auto root = std::make_shared<engine::Container>();
  root->addChild(owned);
  owned->setOnCurrentAnimationChanged([&](const std::string& key) {
    log.push_back("+" + key);
    if (c.when == Moment::InChanged && key == c.key) tearDown();
  });
  owned->setOnCurrentAnimationCompleted([&](const std::string& key) {
    log.push_back("-" + key);
    if (c.when == Moment::InCompleted && key == c.key) tearDown();
  });
  // The root would otherwise hold a reference, and the reset in the callback would not be the last
  // one.
  if (c.how == Teardown::DropLastReference) root->removeChild(owned.get());
  // When the key is that of the first step, the teardown happens inside this very call, so the
  // player must get through the rest of it without its owner.
  owned->playScenario(c.scenario);
  // Enough ticks to reach "sleep2" on tick 2 and to let a clip that was left behind show itself in
  // the log.
  ticks(8);
  EXPECT_EQ(take(), c.expected);
  // Flushed before the checks, so that objects still waiting for disposal do not count as left
  // over.
  engine::DisposalQueue::flush();
  EXPECT_EQ(AppClock::clock().size(), 0u);  // no clip left running on the shared clock
  if (c.how == Teardown::RemoveAll) {
    EXPECT_EQ(owned->animation(), nullptr);
    owned->playScenario("walk");  // torn down, not broken
    EXPECT_EQ(take(), (Log{"+walk"}));
    owned->removeAll();
  } else {
    EXPECT_TRUE(watch.expired());
  }
}

// The "sleep2" cases tear down while the clock is advancing, at a step that follows a clip end;
// the "sleep" and "wakeUp" cases with InChanged do so inside playScenario, before any tick.
INSTANTIATE_TEST_SUITE_P(
    Owners, PlayerTeardown,
    ::testing::Values(
        TeardownCase{Teardown::RemoveAll, Moment::InCompleted, "walk", "walk", {"+walk", "-walk"}},
        TeardownCase{Teardown::Dispose, Moment::InCompleted, "walk", "walk", {"+walk", "-walk"}},
        TeardownCase{Teardown::DisposeWithBundle, Moment::InCompleted, "walk", "walk", {"+walk", "-walk"}},
        TeardownCase{Teardown::DropLastReference, Moment::InCompleted, "walk", "walk", {"+walk", "-walk"}},
        TeardownCase{Teardown::DisposeWithBundle, Moment::InCompleted, "sleep", "sleep", {"+sleep", "-sleep"}},
        TeardownCase{Teardown::RemoveAll, Moment::InChanged, "sleep", "sleep2", {"+sleep", "-sleep", "+sleep2"}},
        TeardownCase{Teardown::Dispose, Moment::InChanged, "sleep", "sleep2", {"+sleep", "-sleep", "+sleep2"}},
        TeardownCase{Teardown::DisposeWithBundle, Moment::InChanged, "sleep", "sleep2", {"+sleep", "-sleep", "+sleep2"}},
        TeardownCase{Teardown::DropLastReference, Moment::InChanged, "sleep", "sleep2", {"+sleep", "-sleep", "+sleep2"}},
        TeardownCase{Teardown::Dispose, Moment::InChanged, "sleep", "sleep", {"+sleep"}},
        TeardownCase{Teardown::DropLastReference, Moment::InChanged, "wakeUp", "wakeUp", {"+wakeUp"}}));

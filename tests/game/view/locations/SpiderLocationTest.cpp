// The spider's scene on its real data and bundle: the clouds asleep and awake, the butterfly
// that lets the clouds take taps, each cloud turning once, the host told after the fourth only,
// the walk the host sends, the spider's hints, and its teardown at any moment.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/DisposalQueue.h"
#include "game/assets/AnimalData.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/SpiderLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

const char* const CLOUD_ZONES[] = {"food", "secondFood", "thirdFood", "fourthFood"};
const char* const CLOUD_RESTS[] = {"foodIdle", "secondFoodIdle", "thirdFoodIdle", "fourthFoodIdle"};
const char* const CLOUD_TAPS[] = {"foodTap", "secondFoodTap", "thirdFoodTap", "fourthFoodTap"};
const char* const CLOUD_SUNS[] = {"eating", "secondEating", "thirdEating", "fourthEating"};

class SpiderScene : public LocationFixture {
 protected:
  // The spider's scene as its screen builds it, with the host's walk-enabled callback.
  bool openSpider() {
    LocationParams p = params("spider");
    p.onAbilityToWalkEnabled = [this] {
      ++enabledCalls;
      if (onEnabled) onEnabled();
    };
    return open(makeScene("spider", std::move(p)));
  }
  SpiderLocation& spider() { return dynamic_cast<SpiderLocation&>(*location); }

  // Wakes the spider and taps it once: the butterfly comes and the clouds take taps.
  void bringButterfly() {
    runScript(concat({WAKE_TO_IDLE(), {"tap animal", "state idleTap"}}));
    ASSERT_TRUE(runUntil([&] { return spider().isIdleTapPlayed(); }));
    ASSERT_TRUE(runUntilAccepting());
  }
  // Taps a cloud once the spider takes taps and waits for its sun clip's end.
  void turnCloud(std::size_t index) {
    ASSERT_TRUE(runUntilAccepting());
    tap(CLOUD_ZONES[index]);
    ASSERT_TRUE(spider().isPlayingCloud()) << CLOUD_ZONES[index];
    ASSERT_TRUE(runUntil([&] { return !spider().isPlayingCloud(); }));
  }
  void turnAllClouds() {
    for (std::size_t i = 0; i < SpiderLocation::CLOUD_COUNT; ++i) turnCloud(i);
  }

  int enabledCalls = 0;
  std::function<void()> onEnabled;
};

}  // namespace

TEST_F(SpiderScene, CloudsLieUnderTheButterflyTheSpiderAndTheUmbrella) {
  ASSERT_TRUE(openSpider());
  SpiderLocation& s = spider();
  ASSERT_EQ(location->numChildren(), 8);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(location->childAt(i), s.cloudAnimation(static_cast<std::size_t>(i)));
    EXPECT_EQ(s.cloudAnimation(static_cast<std::size_t>(i))->currentScenarioName(), CLOUD_RESTS[i]);
    EXPECT_NE(s.cloudAnimation(static_cast<std::size_t>(i))->animation(), nullptr) << CLOUD_RESTS[i];
  }
  EXPECT_EQ(location->childAt(4), s.butterflyAnimation());
  EXPECT_EQ(s.butterflyAnimation()->animation(), nullptr);  // nothing until it emerges
  EXPECT_EQ(location->childAt(5), location->animalAnimation());
  EXPECT_EQ(location->childAt(6), location->funAnimation());
  EXPECT_EQ(location->childAt(7), location->helpParticles());
  // The clouds' step starts reach the host, before the spider's first.
  EXPECT_EQ(entries('+'), (Log{"foodIdle", "secondFoodIdle", "thirdFoodIdle", "fourthFoodIdle", "sleep", "funDefault"}));
}

TEST_F(SpiderScene, AsleepEachCloudTapRestartsItsTapReactionAndCountsForNothing) {
  ASSERT_TRUE(openSpider());
  for (std::size_t i = 0; i < SpiderLocation::CLOUD_COUNT; ++i) {
    SCOPED_TRACE(CLOUD_ZONES[i]);
    const std::string started = std::string("+") + CLOUD_TAPS[i];
    const std::string state = location->state();
    tap(CLOUD_ZONES[i]);
    run(0.2);
    tap(CLOUD_ZONES[i]);  // mid-reaction: starts it again
    EXPECT_EQ(count(started), 2);
    EXPECT_EQ(spider().cloudAnimation(i)->currentScenarioName(), CLOUD_TAPS[i]);
    EXPECT_EQ(location->state(), state);
    EXPECT_EQ(location->animalAnimation()->nextScenarioName(), "");
    EXPECT_TRUE(location->isSleepingState());
    ASSERT_TRUE(runUntilStep(CLOUD_RESTS[i]));
  }
  EXPECT_TRUE(location->completedActions().empty());
  EXPECT_EQ(count("+eating"), 0);
}

TEST_F(SpiderScene, AwakeCloudsWaitForTheButterflyThenTurnOnceEach) {
  ASSERT_TRUE(openSpider());
  runScript(WAKE_TO_IDLE());
  for (const char* zone : CLOUD_ZONES) tap(zone);  // no butterfly yet: nothing
  run(1);
  for (const char* sun : CLOUD_SUNS) EXPECT_EQ(count(std::string("+") + sun), 0) << sun;

  runScript({"accepting", "tap animal", "state idleTap", "until idleTap"});
  for (const char* zone : CLOUD_ZONES) tap(zone);  // while the butterfly comes every tap waits
  tap("animal");
  EXPECT_EQ(location->animalAnimation()->nextScenarioName(), "");
  ASSERT_TRUE(runUntilStep("idleTap2"));
  tap("food");
  EXPECT_FALSE(spider().isIdleTapPlayed());
  EXPECT_EQ(spider().butterflyAnimation()->animation(), nullptr);
  ASSERT_TRUE(runUntil([&] { return spider().isIdleTapPlayed(); }));
  EXPECT_EQ(spider().butterflyAnimation()->currentScenarioName(), "abilityToWalk");
  EXPECT_NE(spider().butterflyAnimation()->animation(), nullptr);
  EXPECT_EQ(count("+eating"), 0);
  run(3);
  EXPECT_EQ(count("+butterflyFlight"), 0);  // the butterfly reports to nobody

  // The cloud turns; until its sun clip ends only the umbrella takes taps.
  runScript({"accepting", "tap food"});
  EXPECT_EQ(count("+eating"), 1);
  EXPECT_TRUE(spider().isPlayingCloud());
  EXPECT_FALSE(location->acceptsTaps());
  const std::string state = location->state();
  tap("secondFood");
  tap("animal");
  tap("food");
  EXPECT_EQ(count("+secondEating"), 0);
  EXPECT_EQ(location->state(), state);
  EXPECT_EQ(location->animalAnimation()->nextScenarioName(), "");
  tap("fun");
  EXPECT_EQ(count("+fun"), 1);
  ASSERT_TRUE(runUntil([&] { return !spider().isPlayingCloud(); }));
  EXPECT_EQ(location->completedActions(), (Log{"wakeUp", "eating"}));
  runScript({"accepting", "tap food"});
  EXPECT_EQ(count("+eating"), 1);  // once only
  EXPECT_FALSE(spider().isPlayingCloud());
  runScript({"tap animal", "state idleSecondTap", "until idleSecondTap"});
}

TEST_F(SpiderScene, TheHostIsToldOnceAfterTheFourthSunClipWhateverTheOrder) {
  const std::vector<std::vector<std::size_t>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    if (&order != &orders.front()) {
      TearDown();
      SetUp();
      enabledCalls = 0;
    }
    ASSERT_TRUE(openSpider());
    bringButterfly();
    for (std::size_t n = 0; n < order.size(); ++n) {
      ASSERT_TRUE(runUntilAccepting());
      tap(CLOUD_ZONES[order[n]]);
      ASSERT_TRUE(spider().isPlayingCloud());
      EXPECT_EQ(enabledCalls, 0);  // counted at the sun clip's end, not at its start
      EXPECT_FALSE(location->isAbilityToWalk());
      ASSERT_TRUE(runUntil([&] { return !spider().isPlayingCloud(); }));
      EXPECT_EQ(enabledCalls, n + 1 == order.size() ? 1 : 0);
      EXPECT_EQ(location->isAbilityToWalk(), n + 1 == order.size());
    }
    EXPECT_TRUE(location->uncompletedActions().empty());
    // Left alone once able: no second call, no hint, never an ability clip of the spider.
    const std::size_t hints = entries('?').size();
    bool abilityRequested = false;
    for (double t = 0; t < 30; t += FRAME) {
      time->frame(FRAME);
      abilityRequested = abilityRequested || location->state() == "abilityToWalk";
    }
    EXPECT_FALSE(abilityRequested);
    EXPECT_EQ(enabledCalls, 1);
    EXPECT_EQ(entries('?').size(), hints);
    EXPECT_EQ(count("+abilityToWalk"), 0);
  }
}

TEST_F(SpiderScene, TheHostsWalkTapSendsTheSpiderOffWithoutAWalkZone) {
  ASSERT_TRUE(openSpider());
  bringButterfly();
  for (std::size_t i = 0; i < 3; ++i) turnCloud(i);
  runScript({"accepting", "tap walk", "queued -", "played 0"});  // not able yet
  EXPECT_NE(location->state(), "walk");
  turnCloud(3);
  ASSERT_EQ(enabledCalls, 1);
  EXPECT_EQ(AnimalData::of("spiderData")->helpSpot("walk"), nullptr);
  runScript({"accepting", "tap walk", "state walk", "played 1", "tap walk", "queued walk", "until walk", "won 1"});
  EXPECT_FALSE(spider().butterflyAnimation()->visible());
  EXPECT_FALSE(location->funAnimation()->visible());
  const long funs = count("+fun");
  tap("fun");
  EXPECT_EQ(count("+fun"), funs);
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  run(3);
  EXPECT_EQ(finishedCalls, 1);
}

TEST_F(SpiderScene, HintsAskForTheSpiderUntilItsFirstTapAndStopOnceItMayWalk) {
  RandomSource::set([] { return 0.99; });
  ASSERT_TRUE(openSpider());
  const auto spotOf = [](const char* type) { return AnimalData::of("spiderData")->helpSpot(type); };
  const auto hintShows = [&] { return location->helpParticles()->helpParticles()->alpha() > 0; };
  runScript({"hint wakeUp"});
  EXPECT_EQ(location->helpParticles()->spot(), spotOf("wake"));
  runScript(concat({WAKE_TO_IDLE(), {"hint idleTap"}}));
  EXPECT_EQ(location->helpParticles()->spot(), spotOf("animal"));
  ASSERT_TRUE(runUntil(hintShows));
  tap("animal");  // removes the hint at once
  EXPECT_FALSE(hintShows());
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());
  ASSERT_TRUE(runUntil([&] { return spider().isIdleTapPlayed(); }));

  // The last of the uncompleted meals, the fourth cloud, has a spot type of its own.
  runScript({"hint fourthEating"});
  EXPECT_EQ(location->helpParticles()->spot(), spotOf("fourthFood"));
  ASSERT_TRUE(runUntil(hintShows));
  tap("food");  // an accepted cloud tap removes it at once
  EXPECT_FALSE(hintShows());
  const std::size_t hints = entries('?').size();
  ASSERT_TRUE(runUntil([&] { return !spider().isPlayingCloud(); }));
  EXPECT_EQ(entries('?').size(), hints);  // none while the sun clip plays
  RandomSource::set([] { return 0.0; });
  runScript({"hint secondEating"});
  EXPECT_EQ(location->helpParticles()->spot(), spotOf("secondFood"));

  for (std::size_t i = 1; i < SpiderLocation::CLOUD_COUNT; ++i) turnCloud(i);
  ASSERT_TRUE(location->isAbilityToWalk());
  const std::size_t before = entries('?').size();
  run(30);
  EXPECT_EQ(entries('?').size(), before);
  EXPECT_FALSE(hintShows());
}

// Torn down at each moment of its own: nothing of it runs on, reaches the host or stays alive.
TEST_F(SpiderScene, TeardownAtAnyMomentLeavesNothingRunning) {
  enum class When { WhileACloudTapPlays, WhileTheButterflyComes, DuringASunClip, InsideTheWalkCall, DuringTheWalk };
  for (When when : {When::WhileACloudTapPlays, When::WhileTheButterflyComes, When::DuringASunClip,
                    When::InsideTheWalkCall, When::DuringTheWalk}) {
    SCOPED_TRACE(static_cast<int>(when));
    TearDown();
    SetUp();
    bool tornDown = false;
    const auto tearDownScene = [&] {
      if (tornDown) return;
      tornDown = true;
      AnimalLocationPtr scene = std::exchange(location, nullptr);
      scene->removeAll();
    };
    onEnabled = [&] {
      if (when == When::InsideTheWalkCall) tearDownScene();
    };
    ASSERT_TRUE(openSpider());
    std::weak_ptr<AnimalLocation> watch = location;
    if (when == When::WhileACloudTapPlays) {
      tap("thirdFood");
      run(0.1);
    } else if (when == When::WhileTheButterflyComes) {
      runScript(concat({WAKE_TO_IDLE(), {"tap animal", "until idleTap2"}}));
    } else {
      bringButterfly();
      if (when == When::DuringASunClip) {
        tap("secondFood");
        run(0.2);
        ASSERT_TRUE(spider().isPlayingCloud());
      } else {
        for (std::size_t i = 0; i < 3; ++i) turnCloud(i);
        ASSERT_TRUE(runUntilAccepting());
        tap(CLOUD_ZONES[3]);
        ASSERT_TRUE(runUntil([&] { return tornDown || !spider().isPlayingCloud(); }));
        if (when == When::DuringTheWalk) runScript({"accepting", "tap walk", "until walk"});
      }
    }
    if (!tornDown) tearDownScene();
    const Log before = log;
    run(20);
    EXPECT_EQ(log, before);
    EXPECT_EQ(AppClock::clock().size(), 0u);
    EXPECT_EQ(TimeProcessor::size(), 0u);
    engine::DisposalQueue::flush();
    EXPECT_TRUE(watch.expired());
  }
}

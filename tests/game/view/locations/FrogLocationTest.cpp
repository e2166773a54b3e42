// The frog's scene on its real data and bundle: its one road (the tap that brings the mosquito,
// the one meal, then the second tap reaction), the bubble that rests 4000 ms of foreground
// time after each accepted tap, the hints that follow the road without a random choice, and a
// teardown while the bubble waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/assets/AnimalData.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/FrogLocation.h"
#include "tests/game/AnimationTestSupport.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class FrogScene : public LocationFixture {
 protected:
  bool openFrog(const std::string& dataName = "frogData") {
    LocationParams p = params("frog");
    p.animationDataName = dataName;
    return open(makeScene("frog", std::move(p)));
  }
  FrogLocation& frog() { return dynamic_cast<FrogLocation&>(*location); }
  ScenarioAnimation& bubble() { return *location->funAnimation(); }
  void expectSpot(const char* type) {
    EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("frogData")->helpSpot(type)) << type;
  }

  // The installed store under one of the test's own that adds "frogLongBubbleData": the frog's
  // data with a bubble tap four clips long (8 s), which the restart cuts short.
  void addLongBubbleData() {
    nlohmann::json data = installedData("frogData");
    for (nlohmann::json& scenario : data["scenarios"]) {
      if (scenario["name"] != "funTap") continue;
      const nlohmann::json tapStep = scenario["steps"][0];
      for (int i = 0; i < 3; ++i) scenario["steps"].insert(scenario["steps"].begin(), tapStep);
    }
    const auto dir = storage.path() / "frogAssets";
    std::filesystem::create_directories(dir);
    animtest::writeText(dir / "frogLongBubbleData.json", data.dump());
    ASSERT_TRUE(overlayAssets(dir));
  }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Frog, ScriptedScene,
    ::testing::Values(TapScript{
        "FrogOneRoad", "frog",
        concat({{"tap food", "queued -", "state sleep"},  // asleep the food does nothing
                WAKE_TO_IDLE(),
                {// Before the first tap on the frog neither the food nor the wake zone feeds it.
                 "tap food", "tap wake", "queued -", "state idle",
                 // "idleTap" brings the mosquito and refuses taps; its idles take them.
                 "tap animal", "state idleTap", "tap food", "tap animal", "queued idleTap", "until idleTap", "tap food",
                 "tap wake", "tap animal", "queued -", "state idleTap", "until mosquitoStart", "tap food", "queued -",
                 "until idleWithMosquito", "completed wakeUp idleTap", "able 0",
                 // Between the first tap and the meal a tap on the frog does nothing.
                 "tap animal", "queued -", "state idleWithMosquito",
                 // The one meal.
                 "tap food", "state eating", "until eating", "completed wakeUp idleTap eating", "able 1", "accepting",
                 "tap food", "tap wake", "queued -",
                 // After it the frog's second reaction, which takes taps while it plays.
                 "tap animal", "state idleTap2", "until idleTap2", "tap food", "queued -", "tap animal",
                 "queued idleTap2", "until idleTap2", "accepting", "tap wake", "queued -"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The bubble takes one tap, then rests until 4000 ms of foreground time after it, whether its
// tap clip has ended by then (the installed data, 2 s) or still plays (8 s).
TEST_F(FrogScene, BubbleRestartsFourSecondsOfForegroundTimeAfterTheAcceptedTap) {
  struct Case {
    const char* dataName;
    bool tapClipEndedBeforeTheRestart;
  };
  for (const Case& c : {Case{"frogData", true}, Case{"frogLongBubbleData", false}}) {
    SCOPED_TRACE(c.dataName);
    TearDown();
    SetUp();
    if (!c.tapClipEndedBeforeTheRestart) addLongBubbleData();
    ASSERT_TRUE(openFrog(c.dataName));
    EXPECT_TRUE(frog().isFunIdle());
    EXPECT_EQ(bubble().currentScenarioName(), "funStart");
    run(0.5);

    tap("fun");
    const double tappedAt = now();
    EXPECT_EQ(bubble().currentScenarioName(), "funTap");
    EXPECT_FALSE(frog().isFunIdle());
    EXPECT_EQ(count("+funTap"), 1);
    EXPECT_EQ(location->state(), "sleep");  // the bubble's tap is no tap on the frog
    run(1);
    TimeProcessor::stop();  // one second in the background
    run(1);
    TimeProcessor::start();
    const double restartAt = tappedAt + 1 + 4.0;
    int answeredTaps = 0;  // an accepted tap starts the bubble's clip at once
    runUntil([&] {
      const std::size_t heard = log.size();
      tap("fun");
      answeredTaps += log.size() != heard;
      return now() >= restartAt - 0.015;
    });
    EXPECT_EQ(answeredTaps, 0);
    EXPECT_EQ(bubble().currentScenarioName(), "funTap");
    EXPECT_EQ(bubble().animationName() == "frog_funTap", !c.tapClipEndedBeforeTheRestart);

    const std::size_t before = log.size();
    ASSERT_TRUE(runUntil([&] { return bubble().currentScenarioName() == "funStart"; }));
    EXPECT_NEAR(now(), restartAt, FRAME_TOLERANCE);
    EXPECT_TRUE(frog().isFunIdle());
    EXPECT_NE(std::find(log.begin() + static_cast<long>(before), log.end(), "+funStart"), log.end());
    tap("fun");
    EXPECT_EQ(log.back(), "+funTap");
    EXPECT_FALSE(frog().isFunIdle());
  }
}

// The hint follows the frog's road, not a random pick among the open actions: with the random
// number at its top the plain scene would hint the meal before the tap on the frog.
TEST_F(FrogScene, HintsFollowTheRoadWithoutARandomChoice) {
  RandomSource::set([] { return 0.99; });
  ASSERT_TRUE(openFrog());
  runScript({"hint wakeUp"});
  expectSpot("wake");
  runScript({"tap wake", "until idle", "hint idleTap"});
  expectSpot("animal");
  runScript({"tap animal", "until idleWithMosquito", "hint eating"});
  expectSpot("food");
  runScript({"tap food", "until eating"});
  // A pause while the frog eats holds the stork back, so the next hint comes before it waits.
  TimeProcessor::stop();
  run(1.5);
  TimeProcessor::start();
  runScript({"hint -", "played 0"});
  const double hintAt = now();
  EXPECT_TRUE(location->isUncompletedActionsTimeoutActivated());  // its removal is set all the same
  run(1);
  EXPECT_EQ(hintAlpha(), 0);  // no spot to show
  ASSERT_TRUE(runUntil([&] { return !location->isUncompletedActionsTimeoutActivated(); }));
  EXPECT_NEAR(now(), hintAt + AnimalLocation::HELP_REMOVE_TIMEOUT / 1000.0, FRAME_TOLERANCE);
  runScript({"played 1", "hint walk"});
  expectSpot("walk");
}

// Leaving while the bubble waits for its restart leaves nothing pending.
TEST_F(FrogScene, LeavingWhileTheBubbleRestsDropsItsRestart) {
  ASSERT_TRUE(openFrog());
  tap("fun");
  run(1);
  ASSERT_FALSE(frog().isFunIdle());
  location->removeAll();
  EXPECT_EQ(TimeProcessor::size(), 0u);
  const Log before = log;
  run(5);
  EXPECT_EQ(log, before);
}

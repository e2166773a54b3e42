// The fish's scene on its real data and bundle: three fish that wait their turn asleep,
// alternate their reactions awake and refuse taps while they react, their hint spots, the clock
// that plays on its own, and the hint that leaves with the cat.
#include <gtest/gtest.h>

#include "game/view/locations/FishLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class FishScene : public LocationFixture {};

// Reaches the fish's spot mapping, which its hint timer calls only with necessary actions.
class FishHints : public FishLocation {
 public:
  using FishLocation::FishLocation;
  using FishLocation::getHelpObjectParams;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Fish, ScriptedScene,
    ::testing::Values(
        // Taps during the first fish's sleep reaction wait their turn; the other two refuse them.
        TapScript{"Asleep",
                  "fish",
                  {"tap animal",
                   "state sleepTap",
                   "until sleepTap",
                   "tap food",
                   "queued foodTap",
                   "until foodTap",
                   "accepting",
                   "tap secondAnimal",
                   "state secondSleepTap",
                   "until secondSleepTap",
                   "tap food",
                   "tap animal",
                   "tap thirdAnimal",
                   "tap wake",
                   "queued -",
                   "state secondSleepTap",
                   "asleep 1",
                   "accepting",
                   "tap thirdAnimal",
                   "state thirdSleepTap",
                   "until thirdSleepTap",
                   "tap wake",
                   "tap secondAnimal",
                   "tap food",
                   "queued -",
                   "asleep 1",
                   "accepting",
                   "completed -"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Each fish alternates its own two reactions; a refused tap flips nothing. While a fish's
// awake reaction is the state every tap but the fun object's is refused, the walk tap too.
TEST_F(FishScene, AlternateOnTheirOwnAndRefuseTapsWhileTheyReact) {
  ASSERT_TRUE(open("fish"));
  runScript(WAKE_TO_IDLE());
  struct Turn {
    const char* zone;
    const char* reaction;
  };
  const Turn turns[] = {{"animal", "idleTap"},       {"secondAnimal", "secondIdleTap"}, {"animal", "idleTap2"},
                        {"thirdAnimal", "thirdIdleTap"}, {"animal", "idleTap"},       {"secondAnimal", "secondIdleTap2"},
                        {"thirdAnimal", "thirdIdleTap2"}, {"thirdAnimal", "thirdIdleTap"}};
  const char* const refused[] = {"animal", "secondAnimal", "thirdAnimal", "wake", "food", "walk"};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.reaction);
    ASSERT_TRUE(runUntil([&] {
      return location->acceptsTaps() && location->funAnimation()->currentScenarioName() == "funDefault";
    }));
    tap(turn.zone);
    EXPECT_EQ(location->state(), turn.reaction);
    ASSERT_TRUE(runUntilStep(turn.reaction));
    for (const char* type : refused) tap(type);  // also a flag would flip here if it flipped on refusal
    EXPECT_EQ(location->state(), turn.reaction);
    EXPECT_EQ(location->animalAnimation()->nextScenarioName(), "");
    const long funs = count("+fun");
    tap("fun");
    EXPECT_EQ(count("+fun"), funs + 1);
  }
  // Only each fish's first reaction is necessary.
  EXPECT_EQ(location->completedActions(), (Log{"wakeUp", "idleTap", "secondIdleTap", "thirdIdleTap"}));
  EXPECT_FALSE(location->isAbilityToWalk());

  // With the cat waiting, a walk tap during a fish's reaction is refused as well.
  runScript({"accepting", "tap food", "until eating", "able 1", "until abilityToWalkStartLoop", "accepting",
             "tap secondAnimal", "state secondIdleTap", "until secondIdleTap", "tap walk"});
  EXPECT_FALSE(scene<VisitedLocation>().isWalkPlaying());
  runScript({"accepting", "tap walk"});
  EXPECT_TRUE(scene<VisitedLocation>().isWalkPlaying());
}

TEST_F(FishScene, HintsPointToTheFishThatReacts) {
  auto fish = std::make_shared<FishHints>(params("fish"));
  location = fish;
  attachHooks();
  const AnimalDataPtr data = AnimalData::of("fishData");
  struct Spot {
    const char* action;
    const char* type;  // nullptr: no spot
  };
  const Spot spots[] = {{"idleTap", "animal"},
                        {"idleTap2", "animal"},
                        {"secondIdleTap", "secondAnimal"},
                        {"secondIdleTap2", "secondAnimal"},
                        {"thirdIdleTap", "thirdAnimal"},
                        {"thirdIdleTap2", "thirdAnimal"},
                        {"eating", "food"},
                        {"wakeUp", "wake"},
                        {"walk", "walk"},
                        {"", nullptr}};
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.action);
    log.clear();
    const HelpSpotPtr expected = s.type ? data->helpSpot(s.type) : nullptr;
    if (expected) expected->isSecondShow = false;
    const HelpSpotPtr spot = fish->getHelpObjectParams(s.action);
    EXPECT_EQ(log, Log{std::string("?") + s.action});  // the host hears the action once
    EXPECT_EQ(spot, expected);
    EXPECT_TRUE(!expected || expected->isSecondShow);
  }
}

// The hint that the timer shows: the second fish's reaction shows over the second fish.
TEST_F(FishScene, HintTimerShowsTheChosenFish) {
  ASSERT_TRUE(open("fish"));
  // Open after the wake-up: eating, idleTap, secondIdleTap, thirdIdleTap.
  runScript(concat({WAKE_TO_IDLE(), {"random 0.5", "hint secondIdleTap"}}));
  EXPECT_EQ(count("?secondIdleTap"), 1);
  EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("fishData")->helpSpot("secondAnimal"));
}

// The clock plays from the load on, each round reaching the host, and no tap touches it.
TEST_F(FishScene, ClockPlaysOnItsOwn) {
  ASSERT_TRUE(open("fish"));
  ScenarioAnimation& clock = *scene<FishLocation>().clockAnimation();
  EXPECT_EQ(clock.currentScenarioName(), "clockFun");
  run(1);
  const engine::BundleClip* clip = clock.animation();
  ASSERT_NE(clip, nullptr);
  const int frame = clip->currentFrame();
  for (const TouchZone& zone : AnimalData::of("fishData")->touchObjects) tap(zone.type);
  EXPECT_EQ(clock.animation(), clip);
  EXPECT_EQ(clip->currentFrame(), frame);
  EXPECT_EQ(count("+clockFun"), 1);
  run(2.05);
  EXPECT_EQ(count("+clockFun"), 2);
  EXPECT_NEAR(lastTimeOf("+clockFun"), clipSeconds(72), FRAME_TOLERANCE);
}

// The fish's hint leaves the moment the cat starts its exit; elsewhere it stays for its time.
TEST_F(FishScene, HintLeavesWhenTheCatIsSentAway) {
  for (const auto& [animal, leaves] : {std::pair{"fish", true}, std::pair{"mouse", false}}) {
    SCOPED_TRACE(animal);
    TearDown();
    SetUp();
    ASSERT_TRUE(open(animal));
    ASSERT_TRUE(doNecessaryActions());
    runScript({"until abilityToWalkStartLoop", "hint walk", "run 0.7", "accepting"});
    ASSERT_FLOAT_EQ(hintAlpha(), 1);
    tap("walk");
    ASSERT_TRUE(scene<VisitedLocation>().isWalkPlaying());
    EXPECT_EQ(log.back(), "+abilityToWalkStop");
    EXPECT_NE(location->state(), "walk");  // the host's walk, which removes every hint, is still to come
    EXPECT_EQ(hintAlpha() == 0, leaves);
    EXPECT_EQ(location->isUncompletedActionsTimeoutActivated(), !leaves);
  }
}

// The mouse's, the fish's and the hamster's own rules on their real data and bundles: the
// larger food zone's random draw, the hamster's carrot, the fish that alternate and refuse taps
// while they react, their hint spots, the clock and the hint that leaves with the cat. With the
// frog's scene too: how the players are stacked, and how often the host hears the exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/assets/AnimalData.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/FishLocation.h"
#include "game/view/locations/HamsterLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

constexpr double FRAME_TOLERANCE = 0.011;
// A clip of that many frames at 24 fps ends when its last frame shows.
constexpr double clipSeconds(int frames) { return (frames - 1) / 24.0; }

class VisitedScene : public LocationFixture {
 protected:
  template <class Scene>
  Scene& scene() {
    return dynamic_cast<Scene&>(*location);
  }
  long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
  // The game time at which the host last heard that entry.
  double lastTimeOf(const std::string& entry) const {
    double at = -1;
    std::size_t step = 0;  // stepTimes holds the step starts only
    for (const std::string& e : log) {
      if (e[0] != '+') continue;
      if (e == entry) at = stepTimes.at(step);
      ++step;
    }
    return at;
  }
  // The hint's sparkles, 0 while hidden.
  float hintAlpha() const { return location->helpParticles()->helpParticles()->alpha(); }
};

// A random number and the reaction a "foodExtended" tap then asks for.
struct Draw {
  const char* random;
  const char* reaction;
};

// Each draw once the scene takes taps again.
std::vector<std::string> extendedFoodDraws(std::initializer_list<Draw> draws) {
  std::vector<std::string> lines;
  for (const Draw& d : draws)
    lines.insert(lines.end(), {"accepting", std::string("random ") + d.random, "tap foodExtended",
                               std::string("state ") + d.reaction, std::string("until ") + d.reaction});
  return lines;
}

// Asleep the larger food zone does nothing at all: after the steps of the load, no step
// starts and nothing waits.
std::vector<std::string> extendedFoodAsleep(const std::string& loadSteps) {
  return {"starts " + loadSteps, "tap foodExtended", "run 0.5", "starts", "state sleep", "queued -"};
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    VisitedScene, ScriptedScene,
    ::testing::Values(
        TapScript{"MouseHalvesOfTheLargerFoodZone", "mouse",
                  concat({extendedFoodAsleep("sleep funDefault"), WAKE_TO_IDLE(),
                          extendedFoodDraws({{"0", "eating"},
                                             {"0.4999", "eating"},
                                             {"0.5", "secondEating"},
                                             {"0.9999", "secondEating"}}),
                          {"accepting", "tap animal", "state idleTap", "until idleTap", "accepting"}})},
        TapScript{"HamsterThirdsOfTheLargerFoodZone", "hamster",
                  concat({extendedFoodAsleep("sleep funDefault funCarrotDefault"),
                          WAKE_TO_IDLE(),
                          extendedFoodDraws({{"0", "eating"},
                                             {"0.3333", "eating"},
                                             {"0.3334", "secondEating"},
                                             {"0.6666", "secondEating"},
                                             {"0.6667", "thirdEating"},
                                             {"0.9999", "thirdEating"}}),
                          {"until idle2", "tap animal", "state idle2", "queued -", "run 0.3", "state idle2"}})},
        // Taps during the first fish's sleep reaction wait their turn; the other two refuse them.
        TapScript{"FishAsleep",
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

// Bottom to top as the bundle's load builds them, each with what it starts at once.
TEST_F(VisitedScene, PlayersStandInTheirOrderAndStartTheirFirstScenarios) {
  enum class Player { Visitor, Animal, Fun, Clock, Carrot, Hint };
  struct Stack {
    const char* animal;
    std::vector<Player> bottomToTop;
    Log firstSteps;  // what the host hears while the scene is built
  };
  const Stack stacks[] = {
      {"mouse", {Player::Visitor, Player::Animal, Player::Fun, Player::Hint}, {"sleep", "funDefault"}},
      {"fish",
       {Player::Clock, Player::Fun, Player::Visitor, Player::Animal, Player::Hint},
       {"clockFun", "funDefault", "sleep"}},
      {"hamster",
       {Player::Visitor, Player::Animal, Player::Fun, Player::Carrot, Player::Hint},
       {"sleep", "funDefault", "funCarrotDefault"}},
      {"frog", {Player::Fun, Player::Visitor, Player::Animal, Player::Hint}, {"funStart", "sleep"}},
  };
  for (const Stack& stack : stacks) {
    SCOPED_TRACE(stack.animal);
    TearDown();
    SetUp();
    ASSERT_TRUE(open(stack.animal));
    auto& visited = scene<VisitedLocation>();
    const auto player = [&](Player p) -> const engine::DisplayObject* {
      switch (p) {
        case Player::Visitor: return visited.visitorAnimation();
        case Player::Animal: return location->animalAnimation();
        case Player::Fun: return location->funAnimation();
        case Player::Clock: return scene<FishLocation>().clockAnimation();
        case Player::Carrot: return scene<HamsterLocation>().carrotAnimation();
        case Player::Hint: return location->helpParticles();
      }
      return nullptr;
    };
    ASSERT_EQ(location->numChildren(), static_cast<int>(stack.bottomToTop.size()));
    for (std::size_t i = 0; i < stack.bottomToTop.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NE(player(stack.bottomToTop[i]), nullptr);
      EXPECT_EQ(location->childAt(static_cast<int>(i)), player(stack.bottomToTop[i]));
    }
    EXPECT_EQ(entries('+'), stack.firstSteps);
    EXPECT_EQ(visited.visitorAnimation()->animation(), nullptr);  // nothing shown until it arrives
  }
}

// The carrot starts its play from the first frame on every tap, whatever the hamster does,
// and leaves the hamster's state and its waiting request alone.
TEST_F(VisitedScene, HamsterCarrotRestartsOnEveryTapInEveryState) {
  ASSERT_TRUE(open("hamster"));
  ScenarioAnimation& carrot = *scene<HamsterLocation>().carrotAnimation();
  const auto expectRestart = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::string state = location->state();
    const std::string queued = location->animalAnimation()->nextScenarioName();
    const long before = count("+funCarrot");
    tap("funCarrot");
    EXPECT_EQ(count("+funCarrot"), before + 1);
    EXPECT_EQ(carrot.currentScenarioName(), "funCarrotPlay");
    ASSERT_NE(carrot.animation(), nullptr);
    EXPECT_EQ(carrot.animation()->currentFrame(), 1);
    EXPECT_EQ(location->state(), state);
    EXPECT_EQ(location->animalAnimation()->nextScenarioName(), queued);
  };
  expectRestart("asleep");
  run(0.5);
  ASSERT_GT(carrot.animation()->currentFrame(), 1);
  expectRestart("asleep, while the carrot plays");
  EXPECT_TRUE(location->isSleepingState());

  runScript(WAKE_TO_IDLE());
  expectRestart("awake");
  runScript({"accepting", "tap food", "until eating"});
  EXPECT_FALSE(location->acceptsTaps());
  run(0.5);
  expectRestart("during a reaction");

  const double lastTap = now();
  ASSERT_TRUE(runUntilStep("funCarrotDefault"));  // its keys reach the host to the end
  EXPECT_NEAR(now(), lastTap + clipSeconds(48), FRAME_TOLERANCE);
  EXPECT_EQ(carrot.currentScenarioName(), "funCarrotDefault");
}

// Each fish alternates its own two reactions; a refused tap flips nothing. While a fish's
// awake reaction is the state every tap but the fun object's is refused, the walk tap too.
TEST_F(VisitedScene, FishAlternateOnTheirOwnAndRefuseTapsWhileTheyReact) {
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

namespace {

// Reaches the fish's spot mapping, which its hint timer calls only with necessary actions.
class FishHints : public FishLocation {
 public:
  using FishLocation::FishLocation;
  using FishLocation::getHelpObjectParams;
};

}  // namespace

TEST_F(VisitedScene, FishHintsPointToTheFishThatReacts) {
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
TEST_F(VisitedScene, FishHintTimerShowsTheChosenFish) {
  ASSERT_TRUE(open("fish"));
  // Open after the wake-up: eating, idleTap, secondIdleTap, thirdIdleTap.
  runScript(concat({WAKE_TO_IDLE(), {"random 0.5", "hint secondIdleTap"}}));
  EXPECT_EQ(count("?secondIdleTap"), 1);
  EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("fishData")->helpSpot("secondAnimal"));
}

// The clock plays from the load on, each round reaching the host, and no tap touches it.
TEST_F(VisitedScene, FishClockPlaysOnItsOwn) {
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
TEST_F(VisitedScene, FishHintLeavesWhenTheCatIsSentAway) {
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

// Every visited scene tells the host when the visitor's exit starts; the frog's also when it ends.
TEST_F(VisitedScene, TheHostHearsTheExitOnceAndTheFrogsTwice) {
  for (const auto& [animal, heard] : {std::pair{"mouse", 1}, std::pair{"fish", 1}, std::pair{"hamster", 1},
                                      std::pair{"frog", 2}}) {
    SCOPED_TRACE(animal);
    TearDown();
    SetUp();
    ASSERT_TRUE(open(animal));
    ASSERT_TRUE(doNecessaryActions());
    runScript({"until abilityToWalkStartLoop", "accepting", "tap walk"});
    EXPECT_EQ(count("+abilityToWalkStop"), 1);
    const double exitAt = now();
    ASSERT_TRUE(runUntil([&] { return location->state() == "walk"; }));
    EXPECT_NEAR(now(), exitAt + clipSeconds(48), FRAME_TOLERANCE);  // the exit clip's end
    EXPECT_EQ(count("+abilityToWalkStop"), heard);
    EXPECT_NEAR(lastTimeOf("+abilityToWalkStop"), heard == 2 ? now() : exitAt, 1e-9);
  }
}

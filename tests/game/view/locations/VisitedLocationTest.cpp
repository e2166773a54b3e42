// What the mouse's, the fish's, the hamster's and the frog's scenes share: the visitor (a cat,
// for the frog a stork) that arrives once, 5000 ms of foreground time after the last necessary
// action, waits for the walk tap, leaves, and only then lets the host animal walk; how their
// players are stacked, and how often the host hears the visitor's exit.
#include <gtest/gtest.h>

#include "game/GameConst.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/locations/FishLocation.h"
#include "game/view/locations/HamsterLocation.h"
#include "game/view/locations/VisitedLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class Visit : public LocationFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  VisitedLocation& visited() { return scene<VisitedLocation>(); }
  ScenarioAnimation& visitor() { return *visited().visitorAnimation(); }

  // Wakes the animal, does its necessary actions and runs until the visitor waits.
  void bringTheVisitor() {
    ASSERT_TRUE(open(GetParam()));
    ASSERT_TRUE(doNecessaryActions());
    ASSERT_TRUE(runUntilStep(VisitedLocation::ABILITY_TO_WALK_START_LOOP));
  }
};

// The four visited scenes side by side, for what differs among them.
class VisitedScenes : public LocationFixture {};

INSTANTIATE_TEST_SUITE_P(Animals, Visit, ::testing::Values("mouse", "fish", "hamster", "frog"),
                         [](const auto& paramInfo) { return std::string(paramInfo.param); });

}  // namespace

TEST_P(Visit, TheVisitorShowsNothingUntilItArrivesOnceFiveSecondsAfterTheLastAction) {
  ASSERT_TRUE(open(GetParam()));
  EXPECT_EQ(visitor().animation(), nullptr);
  ASSERT_TRUE(doNecessaryActions());
  const double ableAt = now();
  EXPECT_EQ(visitor().animation(), nullptr);

  ASSERT_TRUE(runUntilStep(GameConst::ABILITY_TO_WALK));
  EXPECT_NEAR(now(), ableAt + 5.0, 0.011);
  EXPECT_EQ(visitor().currentScenarioName(), GameConst::ABILITY_TO_WALK);
  EXPECT_FALSE(location->isAbilityToWalkPlayed());

  ASSERT_TRUE(runUntilStep(VisitedLocation::ABILITY_TO_WALK_START_LOOP));
  EXPECT_TRUE(location->isAbilityToWalkPlayed());
  run(30);  // a long wait: the host keeps playing its idles and the visitor never comes again
  EXPECT_EQ(count("+abilityToWalk"), 1);
  EXPECT_NE(location->state(), GameConst::ABILITY_TO_WALK);
}

// The timer is foreground time: a pause stops it.
TEST_P(Visit, TheArrivalWaitsWhileTheAppIsInTheBackground) {
  ASSERT_TRUE(open(GetParam()));
  ASSERT_TRUE(doNecessaryActions());
  run(2);
  TimeProcessor::stop();
  run(10);
  EXPECT_EQ(count("+abilityToWalk"), 0);
  TimeProcessor::start();
  run(2.9);
  EXPECT_EQ(count("+abilityToWalk"), 0);
  EXPECT_TRUE(runUntilStep(GameConst::ABILITY_TO_WALK, 0.2));
}

TEST_P(Visit, AWalkTapCountsOnlyOnceTheVisitorWaitsAndOnlyOnce) {
  ASSERT_TRUE(open(GetParam()));
  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep(GameConst::ABILITY_TO_WALK));
  tap(GameConst::WALK);  // still arriving
  EXPECT_FALSE(visited().isWalkPlaying());
  EXPECT_EQ(visitor().currentScenarioName(), GameConst::ABILITY_TO_WALK);

  ASSERT_TRUE(runUntilStep(VisitedLocation::ABILITY_TO_WALK_START_LOOP));
  ASSERT_TRUE(runUntilAccepting());
  tap(GameConst::WALK);
  EXPECT_TRUE(visited().isWalkPlaying());
  EXPECT_EQ(visitor().currentScenarioName(), VisitedLocation::ABILITY_TO_WALK_STOP);
  EXPECT_NE(location->state(), GameConst::WALK);  // the host walks only when the visitor has gone

  const long exits = count("+abilityToWalkStop");
  run(0.2);
  tap(GameConst::WALK);  // during the exit
  EXPECT_EQ(count("+abilityToWalkStop"), exits);

  ASSERT_TRUE(runUntil([&] { return location->state() == GameConst::WALK; }));
  EXPECT_EQ(visitor().animation() != nullptr, true);  // stopped, still shown
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  EXPECT_TRUE(location->isWon());
  EXPECT_EQ(finishedCalls, 1);
}

// A reaction tapped during the exit does not hold the walk up: the walk replaces it while it
// is queued, or follows its clip.
TEST_P(Visit, AReactionTappedDuringTheExitDoesNotStopTheWalk) {
  bringTheVisitor();
  ASSERT_TRUE(runUntilAccepting());
  tap(GameConst::WALK);
  ASSERT_TRUE(visited().isWalkPlaying());
  const std::string reactionZone = std::string(GetParam()) == "fish" ? "secondAnimal" : "food";
  ASSERT_TRUE(runUntil([&] {
    tap(reactionZone);
    return location->state() == GameConst::WALK;
  }));
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
}

// Asleep, or awake before the visitor has come, the walk zone does nothing.
TEST_P(Visit, AnEarlyWalkTapDoesNothing) {
  ASSERT_TRUE(open(GetParam()));
  tap(GameConst::WALK);
  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilAccepting());
  tap(GameConst::WALK);
  EXPECT_FALSE(visited().isWalkPlaying());
  EXPECT_NE(location->state(), GameConst::WALK);
  EXPECT_EQ(visitor().animation(), nullptr);
}

// The host's hints point to the walk once the visitor waits.
TEST_P(Visit, HintsPointToTheWalkOnceTheVisitorWaits) {
  bringTheVisitor();
  const std::size_t before = entries('?').size();
  ASSERT_TRUE(runUntil([&] { return entries('?').size() > before; }));
  EXPECT_EQ(entries('?').back(), GameConst::WALK);
  ASSERT_NE(location->helpParticles()->spot(), nullptr);
  EXPECT_EQ(location->helpParticles()->spot()->type, GameConst::WALK);
}

// The host hears the visitor's keys: its arrival speaks the ability voice.
TEST_P(Visit, TheVisitorsStepsReachTheHostButNotTheState) {
  bringTheVisitor();
  const Log completedBefore = location->completedActions();
  const Log starts = entries('+');
  EXPECT_NE(std::find(starts.begin(), starts.end(), "abilityToWalk"), starts.end());
  EXPECT_NE(location->state(), VisitedLocation::ABILITY_TO_WALK_START_LOOP);
  EXPECT_EQ(location->completedActions(), completedBefore);
}

// Bottom to top as the bundle's load builds them, each with what it starts at once.
TEST_F(VisitedScenes, PlayersStandInTheirOrderAndStartTheirFirstScenarios) {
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

// Every visited scene tells the host when the visitor's exit starts; the frog's also when it ends.
TEST_F(VisitedScenes, TheHostHearsTheExitOnceAndTheFrogsTwice) {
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

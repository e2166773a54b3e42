// What the mouse's, the fish's, the hamster's and the frog's scenes share: the visitor (a cat,
// for the frog a stork) that arrives once, 5000 ms of foreground time after the last necessary
// action, waits for the walk tap, leaves, and only then lets the host animal walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameConst.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/locations/VisitedLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class Visit : public LocationFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  VisitedLocation& scene() { return dynamic_cast<VisitedLocation&>(*location); }
  ScenarioAnimation& visitor() { return *scene().visitorAnimation(); }
  long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

  // Wakes the animal, does its necessary actions and runs until the visitor waits.
  void bringTheVisitor() {
    ASSERT_TRUE(open(GetParam()));
    ASSERT_TRUE(doNecessaryActions());
    ASSERT_TRUE(runUntilStep(VisitedLocation::ABILITY_TO_WALK_START_LOOP));
  }
};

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
  EXPECT_FALSE(scene().isWalkPlaying());
  EXPECT_EQ(visitor().currentScenarioName(), GameConst::ABILITY_TO_WALK);

  ASSERT_TRUE(runUntilStep(VisitedLocation::ABILITY_TO_WALK_START_LOOP));
  ASSERT_TRUE(runUntilAccepting());
  tap(GameConst::WALK);
  EXPECT_TRUE(scene().isWalkPlaying());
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
  ASSERT_TRUE(scene().isWalkPlaying());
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
  EXPECT_FALSE(scene().isWalkPlaying());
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

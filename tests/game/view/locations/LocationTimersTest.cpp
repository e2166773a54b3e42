// The scene's three timers on the real data and bundles: the help hint (when it comes, what it
// shows, when it goes), the ability-to-walk clip's rhythm, and the walk's end.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameConst.h"
#include "game/assets/AnimalData.h"
#include "game/tools/MathMethods.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

// Random numbers are fixed at 0 after the base setup, so which action a hint picks is the same on
// each run. Tests that need another draw set it after SetUp.
class LocationTimers : public LocationFixture {
 protected:
  void SetUp() override {
    LocationFixture::SetUp();
    RandomSource::set([] { return 0.0; });
  }
  // Strictly later than t, relying on times being logged in rising order. A caller who wants to
  // include a start at t itself passes t - 1e-9. The result is -1 when there is none.
  double firstStepAfter(double t) const {
    for (std::size_t i = 0; i < stepTimes.size(); ++i)
      if (stepTimes[i] > t) return stepTimes[i];
    return -1;
  }
  // Takes the bare key, without the "+", and walks the log and the times in step, counting only
  // the "+" entries.
  double lastStepTime(const std::string& key) const {
    double at = -1;
    std::size_t starts = 0;
    for (const std::string& entry : log) {
      if (entry[0] != '+') continue;
      if (entry == "+" + key) at = stepTimes[starts];
      ++starts;
    }
    return at;
  }
  // The count is the total since SetUp, not the number of further hints, so callers in mid-game
  // pass the earlier count plus one.
  bool runUntilHint(std::size_t count, double limit = 30) {
    return runUntil([&] { return entries('?').size() >= count; }, limit);
  }
};

}  // namespace

TEST_F(LocationTimers, AsleepTheFirstHintComesAt6000AndGoesAt9000Later) {
  ASSERT_TRUE(openBase("cat"));
  // 599 frames end one short of the 6 s mark; the single frame after them must bring the hint.
  run(5.99);
  EXPECT_TRUE(entries('?').empty());
  run(0.01);
  EXPECT_EQ(entries('?'), (Log{"wakeUp"}));

  // The hint shows the data record's own "wake" spot, marked for its second show.
  const HelpSpotPtr wake = AnimalData::of("catData")->helpSpot("wake");
  EXPECT_EQ(location->helpParticles()->spot(), wake);
  EXPECT_TRUE(wake->isSecondShow);
  run(3);
  EXPECT_FALSE(wake->isSecondShow);  // the hint cleared it on that same entry

  // One frame before 15 s, that is 6 s until the hint plus 9 s until it goes. The flag must still
  // be set here and be cleared by the next frame.
  runUntil([&] { return now() >= 14.99 - 1e-9; });
  EXPECT_TRUE(location->isUncompletedActionsTimeoutActivated());
  run(0.01);
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());

  // The next sleep step start arms the timer again.
  ASSERT_TRUE(runUntilHint(2));
  // The small offset lets a step that starts in the 15 s frame itself count as the one that arms
  // the timer.
  const double rearmed = firstStepAfter(15.0 - 1e-9);
  EXPECT_NEAR(now(), rearmed + 6.0, FRAME_TOLERANCE);
}

TEST_F(LocationTimers, AwakeTheHintComes4000AfterTheFirstIdleStepAndPicksAnUncompletedAction) {
  struct Case {
    double random;
    const char* action;
    const char* spot;
  };
  for (const Case& c :
       {Case{0.0, "eating", "food"}, Case{0.5, "secondEating", "secondFood"}, Case{0.99, "care", "care"}}) {
    SCOPED_TRACE(c.action);
    // gtest sets up once for the whole test, so each case renews the scene, the clock and the log
    // by hand. The draw has to be set after SetUp, which puts it back to 0.
    TearDown();
    SetUp();
    RandomSource::set([r = c.random] { return r; });
    ASSERT_TRUE(openBase("cat"));
    tap("wake");
    ASSERT_TRUE(runUntilStep("idle"));
    // Read in the frame that logged the idle step, so the 4 s are measured from the step's start
    // and not from the wake tap.
    const double idleAt = now();
    ASSERT_TRUE(runUntilHint(1));
    EXPECT_NEAR(now(), idleAt + 4.0, FRAME_TOLERANCE);
    EXPECT_EQ(entries('?'), (Log{c.action}));
    EXPECT_EQ(location->helpParticles()->spot()->type, c.spot);
  }
}

TEST_F(LocationTimers, AHintDueWhileARefusingReactionWaitsDoesNothing) {
  ASSERT_TRUE(openBase("cat"));
  // Just short of the 6 s mark: the tap must change the state before the hint falls due, and the
  // 0.1 s that follow carry the clock past it to about 6.05 s.
  run(5.95);
  const double clipStart = lastStepTime(location->state());
  tap("food");  // asleep: "foodTap" waits for the running clip's end
  ASSERT_EQ(location->state(), "foodTap");
  run(0.1);
  // Guards the test's premise. Had the sleep clip ended in this window, the refusing step would
  // have started and cleared the timer, and the missing hint would prove nothing.
  ASSERT_EQ(firstStepAfter(clipStart), -1) << "the clip ended before the hint came due";
  EXPECT_TRUE(entries('?').empty());
  EXPECT_TRUE(location->isUncompletedActionsTimeoutActivated());  // still armed: only the removal clears it
  ASSERT_TRUE(runUntilStep("foodTap"));
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());
  ASSERT_TRUE(runUntilStep("sleep"));
  const double sleepAt = now();
  ASSERT_TRUE(runUntilHint(1));
  EXPECT_NEAR(now(), sleepAt + 6.0, FRAME_TOLERANCE);
}

TEST_F(LocationTimers, TheStartOfARefusingStepRemovesAShowingHint) {
  ASSERT_TRUE(openBase("cat"));
  ASSERT_TRUE(runUntilHint(1));
  // Gives the sparkles 30 frames to become visible, so that the later 0 shows a removal and not a
  // hint that never appeared.
  run(0.3);
  EXPECT_GT(hintAlpha(), 0);
  tap("wake");
  EXPECT_GT(hintAlpha(), 0);  // a tap by itself changes nothing of the hint
  ASSERT_TRUE(runUntilStep("wakeUp"));
  EXPECT_EQ(hintAlpha(), 0);
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());
}

TEST_F(LocationTimers, AbleButBeforeTheAbilityStepAHintHasNoAction) {
  ASSERT_TRUE(openBase("cat"));
  ASSERT_TRUE(doNecessaryActions());
  // Hints may already have come while the necessary actions were done, so only the next one is
  // waited for.
  const std::size_t before = entries('?').size();
  ASSERT_TRUE(runUntilHint(before + 1));
  // Once the ability step has started, the hint names the walk, so the empty action is expected
  // only before it.
  ASSERT_FALSE(location->isAbilityToWalkPlayed());
  EXPECT_EQ(entries('?').back(), "");  // the host still hears of it
  const double shownAt = now();
  run(1);
  EXPECT_EQ(hintAlpha(), 0);
  EXPECT_TRUE(location->isUncompletedActionsTimeoutActivated());
  // Though nothing is shown, the timer runs its full 9 s before the flag clears, as with a visible
  // hint.
  ASSERT_TRUE(runUntil([&] { return !location->isUncompletedActionsTimeoutActivated(); }));
  EXPECT_NEAR(now(), shownAt + 9.0, FRAME_TOLERANCE);
}

TEST_F(LocationTimers, OnceTheAbilityStepHasStartedTheHintPointsToTheWalk) {
  ASSERT_TRUE(openBase("cat"));
  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  const std::size_t before = entries('?').size();
  ASSERT_TRUE(runUntilHint(before + 1));
  EXPECT_EQ(entries('?').back(), "walk");
  EXPECT_EQ(location->helpParticles()->spot()->type, "walk");
}

namespace {

// Exposes the spot look-up of the base scene.
struct SpotProbe : AnimalLocation {
  using AnimalLocation::AnimalLocation;
  using AnimalLocation::getHelpObjectParams;
};

}  // namespace

TEST_F(LocationTimers, EachHintedActionShowsTheFirstSpotOfItsType) {
  struct Case {
    const char* animal;
    const char* action;
    const char* spot;  // nullptr: none
  };
  const Case cases[] = {{"hamster", "wakeUp", "wake"},
                        {"hamster", "eating", "food"},
                        {"hamster", "secondEating", "secondFood"},
                        {"hamster", "thirdEating", "thirdFood"},
                        {"hamster", "care", "care"},
                        {"hamster", "play", "play"},
                        {"hamster", "walk", "walk"},
                        {"bee", "idleTap", "animal"},
                        {"hamster", "idleTap", nullptr},
                        {"hamster", "sleepTap", nullptr},
                        {"hamster", "", nullptr}};
  // The probe is never started: the look-up needs only the parameters and the data record. The
  // host hears the action in each case, including those that have no spot.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animal) + " " + c.action);
    Log heard;
    SpotProbe probe(paramsFor(c.animal));
    probe.setOnShowHelpActions([&](const std::string& action) { heard.push_back(action); });
    const HelpSpotPtr spot = probe.getHelpObjectParams(c.action);
    EXPECT_EQ(heard, (Log{c.action}));
    if (!c.spot) {
      EXPECT_EQ(spot, nullptr);
      continue;
    }
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot, AnimalData::of(std::string(c.animal) + "Data")->helpSpot(c.spot));
    EXPECT_TRUE(spot->isSecondShow);
    // The spot belongs to the record that AnimalData::of hands out again, so a flag left set would
    // leak into later look-ups.
    spot->isSecondShow = false;
  }

  // A second spot of the first spot's type, in the record the scene reads.
  std::vector<HelpSpotPtr>& spots = AnimalData::of("catData")->helpObjects;
  // The copy goes behind the original with the same type, so only the order can decide between
  // them. It also takes over the original's flag, which must be false here for the check on it to
  // mean anything.
  auto second = std::make_shared<HelpSpot>(*spots.front());
  spots.push_back(second);
  SpotProbe probe(paramsFor("cat"));
  EXPECT_EQ(probe.getHelpObjectParams("wakeUp"), spots.front());
  EXPECT_FALSE(second->isSecondShow);
  // Restores the shared record for later tests. The checks above are EXPECT, not ASSERT, so that
  // this line is reached even when they fail.
  spots.pop_back();
}

namespace {

struct RhythmCase {
  const char* animal;
};
void PrintTo(const RhythmCase& c, std::ostream* os) { *os << c.animal; }

class AbilityRhythm : public LocationTimers, public ::testing::WithParamInterface<RhythmCase> {};

}  // namespace

// Left alone once able, the ability clip comes again and again: each request 5000 ms after the
// first step other than "abilityToWalk" that started since the previous request.
TEST_P(AbilityRhythm, TheAbilityClipRepeatsUntilTheWalk) {
  ASSERT_TRUE(open(GetParam().animal));
  ASSERT_TRUE(doNecessaryActions());
  double armedAt = stepTimes.back();  // the step start that completed the last action
  bool seenAbilityStep = false;
  int requests = 0;
  std::string previous = location->state();
  // As an example, a start at 20.00 puts the request at 25.00. If the ability step then starts at
  // 25.40 and the next other step at 28.00, armedAt becomes 28.00 and the second request is due at
  // 33.00.
  while (requests < 3) {
    const std::size_t before = log.size();
    ASSERT_LT(now(), armedAt + 30) << "no request came";
    time->frame(FRAME);
    for (std::size_t i = before; i < log.size(); ++i) {
      if (log[i] == "+abilityToWalk") {
        seenAbilityStep = true;
      } else if (seenAbilityStep && log[i][0] == '+') {
        armedAt = now();
        // Dropped at once, so that further steps before the next request do not move the armed
        // time.
        seenAbilityStep = false;
      }
    }
    // A request changes the state while the running clip plays on, so it shows as a change of
    // state in a frame that logged nothing. Comparing with the previous state counts each request
    // once, not in each frame it waits.
    const bool requested = location->state() == "abilityToWalk" && previous != "abilityToWalk" && log.size() == before;
    previous = location->state();
    if (!requested) continue;
    SCOPED_TRACE(requests);
    EXPECT_NEAR(now(), armedAt + 5.0, FRAME_TOLERANCE);
    ++requests;
  }
  tap("walk");
  EXPECT_EQ(location->state(), "walk");
  ASSERT_TRUE(runUntil([&] { return finishedCalls == 1; }));
  // Longer than the 5 s of the ability timer, so a request still pending after the walk would show
  // up.
  run(6);
  EXPECT_EQ(entries('+').back(), "walk");  // no ability request after the walk
}

// The animal's name becomes part of the test's name, so each may appear once and must consist of
// characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Scenes, AbilityRhythm,
                         ::testing::Values(RhythmCase{"pigCow"}, RhythmCase{"pecker"}, RhythmCase{"sheep"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.animal); });

TEST_F(LocationTimers, AnAbilityTimerDueWhileWalkingRequestsNothing) {
  ASSERT_TRUE(openBase("cat"));
  ASSERT_TRUE(doNecessaryActions());
  const double armedAt = stepTimes.back();
  // Asked for directly and not by a tap, since the last action's step has only just started and
  // the scene may not take taps yet.
  location->play("walk");  // the walk requested while the timer is pending
  runUntil([&] { return now() >= armedAt + 5.5; });
  EXPECT_EQ(location->state(), "walk");
  for (const std::string& key : entries('+')) EXPECT_NE(key, "abilityToWalk");
  // A request could also sit in the queue without having started, which the log would not show.
  EXPECT_NE(location->animalAnimation()->nextScenarioName(), "abilityToWalk");
}

TEST_F(LocationTimers, TheWalkEndsAtTheFirstEndOfItsLoopingClipAndFinishesOnce) {
  ASSERT_TRUE(openBase("cat"));
  Log countedAtStart;
  bool ableAtLastStart = false;
  onStep = [&](const std::string& key) {
    // When the host hears a key, it is already counted.
    if (location->isNecessaryAction(key)) countedAtStart.push_back(key);
    ableAtLastStart = location->isAbilityToWalk();
    if (location->isNecessaryAction(key)) {
      const Log& done = location->completedActions();
      EXPECT_NE(std::find(done.begin(), done.end(), key), done.end()) << key;
    }
  };
  ASSERT_TRUE(doNecessaryActions());
  // The last start heard was the final necessary action's, so the scene must count an action
  // before it tells the host.
  EXPECT_TRUE(ableAtLastStart);
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  ASSERT_TRUE(runUntilAccepting());
  tap("walk");
  ASSERT_TRUE(runUntilStep("walk"));
  EXPECT_TRUE(location->isWon());
  EXPECT_EQ(finishedCalls, 0);
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  ASSERT_NE(location->animalAnimation()->animation(), nullptr);  // the last frame stays shown
  EXPECT_FALSE(location->animalAnimation()->animation()->isPlaying());
  // The clip is a looping one, so ten more seconds would bring further ends if the walk kept
  // playing.
  run(10);
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_EQ(log.back(), "!");
}

TEST_F(LocationTimers, TheFunObjectAnswersInEveryStateButNotWhileItPlays) {
  ASSERT_TRUE(openBase("cat"));
  tap("wake");  // the animal now refuses taps; the fun object does not
  // The fun step starts inside the tap, with no frame in between, which is why the log can be read
  // right after it.
  tap("fun");
  EXPECT_EQ(log.back(), "+fun");
  tap("fun");
  run(0.5);
  tap("fun");
  // Two more taps during the clip added nothing. "wakeUp" is missing too, as it still waits for
  // the sleep clip to end.
  EXPECT_EQ(entries('+'), (Log{"sleep", "funDefault", "fun"}));
  // The start of the resting clip marks the end of the fun one, and from then on a tap is answered
  // again.
  ASSERT_TRUE(runUntilStep("funDefault"));
  tap("fun");
  EXPECT_EQ(log.back(), "+fun");
}

// The cat's scene on its real data and bundle: its larger food zones, the ability clip that
// plays once and brings the mouse, and its zones tapped under its screen's touch layer.
#include <gtest/gtest.h>

#include "game/utils/Design.h"
#include "game/view/locations/CatLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class CatScene : public TouchedLocationFixture {};

}  // namespace

// The extended zones queue nothing while the cat sleeps. After the wake-up they lead to the same
// states as the plain meals, "eating" and "secondEating", and the second is tapped only once the
// cat accepts taps again.
INSTANTIATE_TEST_SUITE_P(
    Cat, ScriptedScene,
    ::testing::Values(
        TapScript{"ExtendedZones", "cat",
                  concat({{"tap foodExtended", "tap secondFoodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"tap foodExtended", "state eating", "until eating", "accepting", "tap secondFoodExtended",
                           "state secondEating"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CatScene, AbilityClipPlaysOnceAndBringsTheMouse) {
  ASSERT_TRUE(open("cat"));
  auto& cat = scene<CatLocation>();
  ASSERT_EQ(location->numChildren(), 4);  // mouse image, fun object, cat, hint
  EXPECT_EQ(location->childAt(0), cat.mouse());
  EXPECT_EQ(location->childAt(1), location->funAnimation());
  EXPECT_EQ(location->childAt(2), location->animalAnimation());
  // The pivot mapped to the stage is the image's anchor point, so it can be compared with the
  // design position directly.
  const engine::Point mouse = cat.mouse()->localToGlobal({cat.mouse()->pivotX(), cat.mouse()->pivotY()});
  EXPECT_NEAR(mouse.x, design(423, 958).x, 0.01);
  EXPECT_NEAR(mouse.y, design(423, 958).y, 0.01);
  EXPECT_FALSE(cat.mouse()->visible());

  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  // Reaching the clip's step must not show the mouse yet; it has to be visible by the "idle" step
  // that follows.
  EXPECT_FALSE(cat.mouse()->visible());
  ASSERT_TRUE(runUntilStep("idle"));
  EXPECT_TRUE(cat.mouse()->visible());
  // A long idle stretch gives the clip time to be requested again, so a count of 1 afterwards
  // shows that it is not repeated.
  run(30);
  EXPECT_EQ(count("+abilityToWalk"), 1);
  ASSERT_TRUE(walkAway());
  ASSERT_TRUE(runUntilStep("walk"));
  EXPECT_FALSE(cat.mouse()->visible());
}

TEST_F(CatScene, WalkTappedDuringTheAbilityClipNeverShowsTheMouse) {
  ASSERT_TRUE(open("cat"));
  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  // The tap replaces the clip's state with "walk" at once, so the cat does not pass through the
  // "idle" step at which the other test finds the mouse visible.
  tap("walk");
  EXPECT_EQ(location->state(), "walk");
  // Waiting for the finish callback puts the check after the whole walk, when a late reveal would
  // still be seen.
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  EXPECT_FALSE(scene<CatLocation>().mouse()->visible());
}

// These taps go through the touch layer, not straight to the location, so each zone name must also
// be delivered by that layer.
TEST_F(CatScene, ZonesReachTheirReactions) {
  openUnderZones("cat");
  taps.tap("foodExtended");  // asleep: nothing
  EXPECT_EQ(location->state(), "sleep");
  taps.tap("animal");
  EXPECT_EQ(location->state(), "sleepTap");
  taps.tap("wake");
  EXPECT_EQ(location->state(), "wakeUp");
  ASSERT_TRUE(runUntilStep("idle"));
  taps.tap("foodExtended");
  EXPECT_EQ(location->state(), "eating");
  taps.tap("fun");
  // The fun object is checked in the log because the cat's own state is still that of the meal;
  // "+fun" has to be the latest entry right after the tap.
  EXPECT_EQ(log.back(), "+fun");
}

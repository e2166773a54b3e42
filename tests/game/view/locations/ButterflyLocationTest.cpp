// The butterfly's scene on its real data and bundle: its two feedings, the meal that brings the
// ability to walk, and its own objects, the water and the shovel.
#include <gtest/gtest.h>

#include "game/utils/Design.h"
#include "game/view/locations/ButterflyLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class ButterflyScene : public LocationFixture {};

}  // namespace

// Asleep, the two food zones differ: "food" queues nothing, while "secondFood" plays its own
// reaction and completes no action. Awake, "secondEating" leaves the completed list at "wakeUp"
// and the ability at 0. The first "food" tap then gives the state "eatingWithAbility", although
// the step it reaches is still called "eating"; that meal sets the ability to 1 and leads to
// "abilityToWalk2". A later "food" tap gives plain "eating", and "secondFood" now starts the walk.
INSTANTIATE_TEST_SUITE_P(
    Butterfly, ScriptedScene,
    ::testing::Values(
        TapScript{"Asleep",
                  "butterfly",
                  {"tap food", "queued -", "state sleep", "tap secondFood", "queued secondFoodTap",
                   "until secondFoodTap", "completed -"}},
        TapScript{"FeedingThenWalk", "butterfly",
                  concat({WAKE_TO_IDLE(),
                          {"tap secondFood",
                           "until secondEating",
                           "completed wakeUp",
                           "able 0",
                           "accepting",
                           "tap food",
                           "state eatingWithAbility",
                           "until eating",
                           "able 1",
                           "until abilityToWalk2",
                           "played 1",
                           "until idle",
                           "tap food",
                           "state eating",
                           "until eating",
                           "accepting",
                           "tap secondFood",
                           "state walk",
                           "tap secondFood",
                           "queued walk",
                           "until walk",
                           "won 1"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ButterflyScene, ObjectsWaterAndShovel) {
  ASSERT_TRUE(open("butterfly"));
  auto& butterfly = scene<ButterflyLocation>();
  // Bottom to top: fun object, shovel, butterfly, water, hint.
  ASSERT_EQ(location->numChildren(), 5);
  EXPECT_EQ(location->childAt(0), location->funAnimation());
  EXPECT_EQ(location->childAt(1), butterfly.funShovelAnimation());
  EXPECT_EQ(location->childAt(2), location->animalAnimation());
  EXPECT_EQ(location->childAt(3), butterfly.waterCap());
  EXPECT_EQ(location->childAt(4), location->helpParticles());
  // Mapping the pivot itself gives the point where the image is anchored on the stage, so the
  // check holds whatever the pivot is.
  const engine::Point water =
      butterfly.waterCap()->localToGlobal({butterfly.waterCap()->pivotX(), butterfly.waterCap()->pivotY()});
  EXPECT_NEAR(water.x, design(474, 703).x, 0.01);
  EXPECT_NEAR(water.y, design(474, 703).y, 0.01);
  EXPECT_NE(butterfly.waterCap()->texture(), nullptr);
  EXPECT_FALSE(butterfly.waterCap()->visible());

  // The shovel plays once a tap, and not again while it plays.
  tap("funShovel");
  // Sent with no time run since the first tap, so the count must stay at 1. Once the
  // "funShovelDefault" step is reached, the next tap raises it to 2.
  tap("funShovel");
  EXPECT_EQ(count("+funShovel"), 1);
  ASSERT_TRUE(runUntilStep("funShovelDefault"));
  tap("funShovel");
  EXPECT_EQ(count("+funShovel"), 2);

  // One "food" meal is enough here; "secondFood" is not tapped before the ability clip.
  runScript(concat({WAKE_TO_IDLE(), {"tap food", "until abilityToWalk2"}}));
  EXPECT_FALSE(butterfly.waterCap()->visible());  // shown at the ability clip's end
  ASSERT_TRUE(runUntilStep("idle"));
  EXPECT_TRUE(butterfly.waterCap()->visible());
  run(15);
  // Searching for the substring rejects "abilityToWalk2" as well as "abilityToWalk".
  EXPECT_EQ(location->state().find("abilityToWalk"), std::string::npos);  // no ability timer
  // The walk is started through the second food zone, and the water must be gone by the time the
  // "walk" step is reached.
  runScript({"accepting", "hint walk", "tap secondFood", "until walk"});
  EXPECT_FALSE(butterfly.waterCap()->visible());
}

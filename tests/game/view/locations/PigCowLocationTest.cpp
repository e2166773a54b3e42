// The pig's and the cow's scene on its real data and bundle: each animal reacts to its own
// taps, and both food zones feed, tapped under the screen's touch layer.
#include <gtest/gtest.h>

#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class PigCowScene : public TouchedLocationFixture {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    PigCow, ScriptedScene,
    ::testing::Values(
        TapScript{"PigAndCowEachReact", "pigCow",
                  concat({{"tap animalPig", "state sleepTapPig", "until sleepTapPig", "tap animal", "queued sleepTap",
                           "tap animalPig", "queued sleepTapPig", "tap secondFoodExtended", "tap foodExtended",
                           "queued sleepTapPig", "until sleepTapPig"},
                          WAKE_TO_IDLE(),
                          {"tap animal", "state idleTap", "until idleTap", "tap animalPig", "queued idleTapPig",
                           "until idleTapPig", "tap secondFoodExtended", "state secondEating"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PigCowScene, BothFoodZonesFeed) {
  openUnderZones("pigCow");
  taps.tap("animalPig");
  EXPECT_EQ(location->state(), "sleepTapPig");
  taps.tap("wake");
  ASSERT_TRUE(runUntilStep("idle"));
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(runUntilAccepting());
    taps.tap("food", n);
    EXPECT_EQ(location->state(), "eating");
    ASSERT_TRUE(runUntilStep("eating"));
  }
}

// The ladybug's scene on its real data and bundle: the two taps on the ladybug that bring the
// second one, their hints, and the ability clip that plays once.
#include <gtest/gtest.h>

#include "game/tools/MathMethods.h"
#include "game/view/locations/LadybugLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

// Adds nothing to the shared fixture; it gives the hand-written test below a suite name of its
// own, apart from the scripted run.
class LadybugScene : public LocationFixture {};

}  // namespace

// The order matters: a tap on the ladybug during its first reaction leaves nothing queued, so the
// second tap has to wait for "accepting". A walk tap leaves nothing queued either, both before the
// second reaction and when the ability clip has just begun, though "played" is already 1 there;
// the script gets its walk from "idleWithLadybug".
INSTANTIATE_TEST_SUITE_P(
    Ladybug, ScriptedScene,
    ::testing::Values(
        TapScript{"TwoTapsBringTheSecondLadybug", "ladybug",
                  concat({WAKE_TO_IDLE(),
                          {"tap animal",
                           "state idleTap",
                           "until idleTap",
                           "tap animal",
                           "queued -",
                           "accepting",
                           "tap walk",
                           "queued -",
                           "tap animal",
                           "state idleSecondTap",
                           "until idleSecondTap",
                           "able 1",
                           "tap animal",
                           "queued -",
                           "until abilityToWalk",
                           "played 1",
                           "tap walk",
                           "queued -",
                           "until idleWithLadybug",
                           "tap animal",
                           "queued -",
                           "state idleWithLadybug",
                           "tap walk",
                           "state walk",
                           "until walk",
                           "won 1"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(LadybugScene, HintsBothTapsOnTheLadybugAndAbilityPlaysOnce) {
  for (double random : {0.0, 0.99}) {  // either uncompleted tap: the host hears "idleTap"
    SCOPED_TRACE(random);
    // gtest runs these two once around the whole test body, so each pass calls them itself to
    // start from a fresh scene.
    TearDown();
    SetUp();
    RandomSource::set([random] { return random; });
    ASSERT_TRUE(open("ladybug"));
    runScript(concat({WAKE_TO_IDLE(), {"hint idleTap"}}));
    EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("ladybugData")->helpSpot("animal"));
  }
  // Goes on in the scene that the last pass left open, awake and with 0.99 still the random
  // number. The 30 seconds at the end give a repeating ability clip time to report a second start.
  runScript({"tap animal", "until idleTap", "accepting", "tap animal", "until abilityToWalk", "hint walk", "run 30"});
  EXPECT_EQ(count("+abilityToWalk"), 1);
  EXPECT_TRUE(scene<LadybugLocation>().isAnimationsWithLadybugNeeded());
}

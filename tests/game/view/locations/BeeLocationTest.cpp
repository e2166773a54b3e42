// The bee's scene on its real data and bundle: its tap reaction that refuses every tap, and
// the walk it may take 5000 ms after its wake-up, with no ability clip.
#include <gtest/gtest.h>

#include "game/tools/MathMethods.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class BeeScene : public LocationFixture {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Bee, ScriptedScene,
    ::testing::Values(
        TapScript{"IdleTapRefusesEveryTap", "bee",
                  concat({WAKE_TO_IDLE(),
                          {"tap animal", "state idleTap", "tap animal", "tap walk", "queued idleTap", "until idleTap",
                           "tap animal", "queued -", "accepting", "state idle"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(BeeScene, MayWalk5000MsAfterItsWakeUpStepStarted) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(open("bee"));
  tap("wake");
  ASSERT_TRUE(runUntilStep("wakeUp"));
  const double wokeAt = now();
  EXPECT_TRUE(location->isAbilityToWalk());
  runUntil([&] {
    tap("walk");
    return now() >= wokeAt + 4.99;
  });
  EXPECT_NE(location->state(), "walk");
  EXPECT_FALSE(location->isAbilityToWalkPlayed());
  run(0.01);
  EXPECT_TRUE(location->isAbilityToWalkPlayed());
  runScript({"accepting", "hint walk", "tap walk", "state walk", "until walk", "won 1"});
  EXPECT_EQ(count("+abilityToWalk"), 0);  // the bee has no ability clip
}

// The hamster's scene on its real data and bundle: the thirds of its larger food zone, and the
// carrot that restarts on every tap.
#include <gtest/gtest.h>

#include "game/view/locations/HamsterLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class HamsterScene : public LocationFixture {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Hamster, ScriptedScene,
    ::testing::Values(
        TapScript{"ThirdsOfTheLargerFoodZone", "hamster",
                  concat({extendedFoodAsleep("sleep funDefault funCarrotDefault"),
                          WAKE_TO_IDLE(),
                          extendedFoodDraws({{"0", "eating"},
                                             {"0.3333", "eating"},
                                             {"0.3334", "secondEating"},
                                             {"0.6666", "secondEating"},
                                             {"0.6667", "thirdEating"},
                                             {"0.9999", "thirdEating"}}),
                          {"until idle2", "tap animal", "state idle2", "queued -", "run 0.3", "state idle2"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The carrot starts its play from the first frame on every tap, whatever the hamster does,
// and leaves the hamster's state and its waiting request alone.
TEST_F(HamsterScene, CarrotRestartsOnEveryTapInEveryState) {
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

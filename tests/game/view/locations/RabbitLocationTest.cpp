// The rabbit's scene on its real data and bundle: after the first meal only the walk, the
// beetle that comes, runs off and comes back, and the hint that goes when the ability begins.
#include <gtest/gtest.h>

#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/locations/RabbitLocation.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

class RabbitScene : public LocationFixture {};

}  // namespace

// The entries run in order on one scene, so each starts from what the one before left behind. The
// meal brings "able 1", yet the walk still has to wait: a walk tap during startAbilityToWalk
// leaves that state as it is, and the same tap leads to walk once abilityToWalkLoop is on.
INSTANTIATE_TEST_SUITE_P(
    Rabbit, ScriptedScene,
    ::testing::Values(
        TapScript{"AfterTheFirstFoodOnlyTheWalk", "rabbit",
                  concat({WAKE_TO_IDLE(),
                          {"tap animal",
                           "state idleTap",
                           "until idleTap",
                           "tap food",
                           "until eating",
                           "able 1",
                           "until startAbilityToWalk",
                           "tap walk",
                           "tap animal",
                           "state startAbilityToWalk",
                           "until abilityToWalk",
                           "played 1",
                           "tap walk",
                           "tap food",
                           "tap wake",
                           "queued -",
                           "until abilityToWalkLoop",
                           "tap animal",
                           "tap food",
                           "tap wake",
                           "queued -",
                           "state abilityToWalkLoop",
                           "hint walk",
                           "tap walk",
                           "state walk",
                           "until walk",
                           "won 1"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(RabbitScene, BeetleComesRunsOffAndComesBack) {
  struct Case {
    double random;
    double awayFor;
  };
  // Both ends of the draw are tried. The waits fit 2 + 1.5 times the draw: 0.0 gives 2 s, and
  // 0.999 gives 3.4985 s, next to the 3.498 expected.
  for (const Case& c : {Case{0.0, 2.0}, Case{0.999, 3.498}}) {
    SCOPED_TRACE(c.random);
    // The fixture is rebuilt by hand so that the second case gets a new scene and a count that
    // starts at 0; the framework's own TearDown then closes the last one.
    TearDown();
    SetUp();
    // The draw is captured by copy, because the source stays installed after the loop and its
    // cases are gone.
    RandomSource::set([r = c.random] { return r; });
    ASSERT_TRUE(open("rabbit"));
    auto& rabbit = scene<RabbitLocation>();
    // Bottom to top: the beetle, 300 design pixels higher, the rabbit, the hint.
    EXPECT_EQ(location->childAt(0), location->funAnimation());
    EXPECT_EQ(location->childAt(1), location->animalAnimation());
    EXPECT_FLOAT_EQ(location->funAnimation()->y(), -designLength(300));

    EXPECT_EQ(rabbit.funState(), "fun");  // coming: a tap does nothing
    tap("fun");
    EXPECT_EQ(count("+funPlay"), 0);
    ASSERT_TRUE(runUntilStep("funPlayingStop"));
    tap("fun");
    EXPECT_EQ(rabbit.funState(), "funPlay");
    ASSERT_TRUE(runUntilStep("funDefaultStop"));
    // The wait is measured from this moment. The tap that follows must neither start funPlay nor
    // shift the return.
    const double goneAt = now();
    tap("fun");  // away: nothing
    ASSERT_TRUE(runUntilStep("fun"));
    EXPECT_NEAR(now(), goneAt + c.awayFor, FRAME_TOLERANCE);
    EXPECT_EQ(count("+funPlay"), 1);
  }
}

TEST_F(RabbitScene, RemovesAShowingHintWhenItsAbilityBegins) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(open("rabbit"));
  runScript(concat({WAKE_TO_IDLE(), {"hint eating", "tap food", "until eating", "until startAbilityToWalk"}}));
  // A hint that is gone has alpha 0, and the timeout for uncompleted actions must be off too by
  // the time startAbilityToWalk is reached.
  EXPECT_EQ(location->helpParticles()->helpParticles()->alpha(), 0);
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());
}

// The eight scenes with rules of their own, on their real data and bundles: how their zones
// map to reactions, their extra objects, and how their ability to walk comes about.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/assets/AnimalData.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/ButterflyLocation.h"
#include "game/view/locations/CatLocation.h"
#include "game/view/locations/LadybugLocation.h"
#include "game/view/locations/RabbitLocation.h"
#include "game/view/touchElements/GameTouchLayer.h"
#include "tests/game/view/locations/LocationTestSupport.h"
#include "tests/game/view/touchElements/TouchTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

// A step is noticed after the frame in which it happened, so a time read then can lie slightly
// past the exact moment.
constexpr double FRAME_TOLERANCE = 0.011;

class Scenes : public LocationFixture {
 protected:
  // Needs an open scene. The cast to a reference throws if the scene is of another class, so a
  // wrong name fails at once instead of reading a wrong object.
  template <class Scene>
  Scene& scene() {
    return dynamic_cast<Scene&>(*location);
  }
  // Compares whole entries, so "+funPlay" does not also count "+funPlayingStop".
  long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    OwnScene, ScriptedScene,
    ::testing::Values(
        TapScript{"BeeIdleTapRefusesEveryTap", "bee",
                  concat({WAKE_TO_IDLE(),
                          {"tap animal", "state idleTap", "tap animal", "tap walk", "queued idleTap", "until idleTap",
                           "tap animal", "queued -", "accepting", "state idle"}})},
        TapScript{"ButterflyAsleep",
                  "butterfly",
                  {"tap food", "queued -", "state sleep", "tap secondFood", "queued secondFoodTap",
                   "until secondFoodTap", "completed -"}},
        TapScript{"ButterflyFeedingThenWalk", "butterfly",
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
                           "won 1"}})},
        TapScript{"CatExtendedZones", "cat",
                  concat({{"tap foodExtended", "tap secondFoodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"tap foodExtended", "state eating", "until eating", "accepting", "tap secondFoodExtended",
                           "state secondEating"}})},
        TapScript{"LadybugTwoTapsBringTheSecondLadybug", "ladybug",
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
                           "won 1"}})},
        TapScript{"PeckerExtendedFoodAtRandom", "pecker",
                  concat({{"tap foodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"random 0.0", "tap foodExtended", "state eating", "until eating", "accepting", "random 0.34",
                           "tap foodExtended", "state secondEating", "until secondEating", "accepting", "random 0.67",
                           "tap foodExtended", "state thirdEating", "until thirdEating", "able 1"}})},
        TapScript{"PigAndCowEachReact", "pigCow",
                  concat({{"tap animalPig", "state sleepTapPig", "until sleepTapPig", "tap animal", "queued sleepTap",
                           "tap animalPig", "queued sleepTapPig", "tap secondFoodExtended", "tap foodExtended",
                           "queued sleepTapPig", "until sleepTapPig"},
                          WAKE_TO_IDLE(),
                          {"tap animal", "state idleTap", "until idleTap", "tap animalPig", "queued idleTapPig",
                           "until idleTapPig", "tap secondFoodExtended", "state secondEating"}})},
        TapScript{"RabbitAfterTheFirstFoodOnlyTheWalk", "rabbit",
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
                           "won 1"}})},
        TapScript{"SheepExtendedZones", "sheep",
                  concat({{"tap careExtended", "tap secondFoodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"random 0.2", "tap secondFoodExtended", "state eating", "until eating", "accepting",
                           "random 0.7", "tap secondFoodExtended", "state secondEating", "until secondEating",
                           "accepting", "tap careExtended", "state care", "until care", "accepting", "tap foodExtended",
                           "state eating"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(Scenes, BeeMayWalk5000MsAfterItsWakeUpStepStarted) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(open("bee"));
  tap("wake");
  ASSERT_TRUE(runUntilStep("wakeUp"));
  const double wokeAt = now();
  // Two flags are in play: the ability is granted as soon as the bee wakes, but it counts as
  // played, and the walk opens, only when the 5 s are over.
  EXPECT_TRUE(location->isAbilityToWalk());
  // The condition also acts: it taps "walk" at each check until 4.99 s, so a walk that opens too
  // early would be caught at any point on the way.
  runUntil([&] {
    tap("walk");
    return now() >= wokeAt + 4.99;
  });
  EXPECT_NE(location->state(), "walk");
  EXPECT_FALSE(location->isAbilityToWalkPlayed());
  // 4.99 + 0.01 reaches the 5 s.
  run(0.01);
  EXPECT_TRUE(location->isAbilityToWalkPlayed());
  runScript({"accepting", "hint walk", "tap walk", "state walk", "until walk", "won 1"});
  EXPECT_EQ(count("+abilityToWalk"), 0);  // the bee has no ability clip
}

TEST_F(Scenes, ButterflyObjectsWaterAndShovel) {
  ASSERT_TRUE(open("butterfly"));
  auto& butterfly = scene<ButterflyLocation>();
  // Bottom to top: fun object, shovel, butterfly, water, hint.
  ASSERT_EQ(location->numChildren(), 5);
  EXPECT_EQ(location->childAt(0), location->funAnimation());
  EXPECT_EQ(location->childAt(1), butterfly.funShovelAnimation());
  EXPECT_EQ(location->childAt(2), location->animalAnimation());
  EXPECT_EQ(location->childAt(3), butterfly.waterCap());
  EXPECT_EQ(location->childAt(4), location->helpParticles());
  // The pivot is the point by which an image is placed, so its global position can be compared
  // with the design position whatever the size of the picture.
  const engine::Point water =
      butterfly.waterCap()->localToGlobal({butterfly.waterCap()->pivotX(), butterfly.waterCap()->pivotY()});
  EXPECT_NEAR(water.x, design(474, 703).x, 0.01);
  EXPECT_NEAR(water.y, design(474, 703).y, 0.01);
  EXPECT_NE(butterfly.waterCap()->texture(), nullptr);
  EXPECT_FALSE(butterfly.waterCap()->visible());

  // The shovel plays once a tap, and not again while it plays.
  tap("funShovel");
  // This tap comes while the shovel is still moving and must be dropped, not kept for later: the
  // count stays 1, and it takes a new tap after funShovelDefault to make it 2.
  tap("funShovel");
  EXPECT_EQ(count("+funShovel"), 1);
  ASSERT_TRUE(runUntilStep("funShovelDefault"));
  tap("funShovel");
  EXPECT_EQ(count("+funShovel"), 2);

  runScript(concat({WAKE_TO_IDLE(), {"tap food", "until abilityToWalk2"}}));
  EXPECT_FALSE(butterfly.waterCap()->visible());  // shown at the ability clip's end
  ASSERT_TRUE(runUntilStep("idle"));
  EXPECT_TRUE(butterfly.waterCap()->visible());
  // Long enough for a repeated ability to show up. The search is for a part of the name, so
  // abilityToWalk2 would be found as well.
  run(15);
  EXPECT_EQ(location->state().find("abilityToWalk"), std::string::npos);  // no ability timer
  // With the water out, "secondFood" no longer feeds but starts the walk, and the water must be
  // hidden again by its end.
  runScript({"accepting", "hint walk", "tap secondFood", "until walk"});
  EXPECT_FALSE(butterfly.waterCap()->visible());
}

TEST_F(Scenes, CatAbilityClipPlaysOnceAndBringsTheMouse) {
  ASSERT_TRUE(open("cat"));
  auto& cat = scene<CatLocation>();
  ASSERT_EQ(location->numChildren(), 4);  // mouse image, fun object, cat, hint
  EXPECT_EQ(location->childAt(0), cat.mouse());
  EXPECT_EQ(location->childAt(1), location->funAnimation());
  EXPECT_EQ(location->childAt(2), location->animalAnimation());
  // Again the pivot is measured, so the check holds for the spot and not for a corner of the
  // image.
  const engine::Point mouse = cat.mouse()->localToGlobal({cat.mouse()->pivotX(), cat.mouse()->pivotY()});
  EXPECT_NEAR(mouse.x, design(423, 958).x, 0.01);
  EXPECT_NEAR(mouse.y, design(423, 958).y, 0.01);
  EXPECT_FALSE(cat.mouse()->visible());

  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  // The clip is running here and the image is still hidden; it appears when the clip has ended and
  // idle begins, so the two are not seen together.
  EXPECT_FALSE(cat.mouse()->visible());
  ASSERT_TRUE(runUntilStep("idle"));
  EXPECT_TRUE(cat.mouse()->visible());
  // A long idle time, to show that the ability clip does not come round again.
  run(30);
  EXPECT_EQ(count("+abilityToWalk"), 1);
  ASSERT_TRUE(walkAway());
  ASSERT_TRUE(runUntilStep("walk"));
  EXPECT_FALSE(cat.mouse()->visible());
}

TEST_F(Scenes, CatWalkTappedDuringTheAbilityClipNeverShowsTheMouse) {
  ASSERT_TRUE(open("cat"));
  ASSERT_TRUE(doNecessaryActions());
  ASSERT_TRUE(runUntilStep("abilityToWalk"));
  tap("walk");
  // The walk replaces the clip at once and is not queued behind it, so the clip does not reach the
  // end at which the mouse would appear.
  EXPECT_EQ(location->state(), "walk");
  // Waits until the scene reports that it has finished, so that a mouse shown late, during the
  // walk, is caught too.
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  EXPECT_FALSE(scene<CatLocation>().mouse()->visible());
}

TEST_F(Scenes, LadybugHintsBothTapsOnTheLadybugAndAbilityPlaysOnce) {
  // Two taps are still to be done after waking, and the draw chooses between them; 0.0 and 0.99
  // reach the first and the last choice. Both must point at the same "animal" spot.
  for (double random : {0.0, 0.99}) {  // either uncompleted tap: the host hears "idleTap"
    SCOPED_TRACE(random);
    TearDown();
    SetUp();
    RandomSource::set([random] { return random; });
    ASSERT_TRUE(open("ladybug"));
    runScript(concat({WAKE_TO_IDLE(), {"hint idleTap"}}));
    EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("ladybugData")->helpSpot("animal"));
  }
  // Goes on with the scene of the last pass, which is still open and awake. The two taps differ:
  // the first plays idleTap, the second leads to the ability.
  runScript({"tap animal", "until idleTap", "accepting", "tap animal", "until abilityToWalk", "hint walk", "run 30"});
  EXPECT_EQ(count("+abilityToWalk"), 1);
  EXPECT_TRUE(scene<LadybugLocation>().isAnimationsWithLadybugNeeded());
}

TEST_F(Scenes, RabbitBeetleComesRunsOffAndComesBack) {
  struct Case {
    double random;
    double awayFor;
  };
  for (const Case& c : {Case{0.0, 2.0}, Case{0.999, 3.498}}) {
    SCOPED_TRACE(c.random);
    // A new scene for each draw, because the beetle's wait has to be seen from its first visit and
    // the count below must start from 0.
    TearDown();
    SetUp();
    // Installed before the scene opens, so no draw of the beetle can escape the fixed value; the
    // copy in r outlives the loop's case.
    RandomSource::set([r = c.random] { return r; });
    ASSERT_TRUE(open("rabbit"));
    auto& rabbit = scene<RabbitLocation>();
    // Bottom to top: the beetle, 300 design pixels higher, the rabbit, the hint.
    EXPECT_EQ(location->childAt(0), location->funAnimation());
    EXPECT_EQ(location->childAt(1), location->animalAnimation());
    EXPECT_FLOAT_EQ(location->funAnimation()->y(), -designLength(300));

    EXPECT_EQ(rabbit.funState(), "fun");  // coming: a tap does nothing
    // The beetle has three phases, and a tap counts in one of them: ignored while it comes,
    // answered with funPlay once it has stopped, ignored again while it is away. The count of 1 at
    // the end covers both refusals.
    tap("fun");
    EXPECT_EQ(count("+funPlay"), 0);
    ASSERT_TRUE(runUntilStep("funPlayingStop"));
    tap("fun");
    EXPECT_EQ(rabbit.funState(), "funPlay");
    ASSERT_TRUE(runUntilStep("funDefaultStop"));
    const double goneAt = now();
    tap("fun");  // away: nothing
    ASSERT_TRUE(runUntilStep("fun"));
    // The draw sets the wait: 2 s for 0.0, and for 0.999 about 2 + 1.5 * 0.999 = 3.4985 s.
    EXPECT_NEAR(now(), goneAt + c.awayFor, FRAME_TOLERANCE);
    EXPECT_EQ(count("+funPlay"), 1);
  }
}

TEST_F(Scenes, RabbitRemovesAShowingHintWhenItsAbilityBegins) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(open("rabbit"));
  // The hint has to be on show before the meal, otherwise its removal would prove nothing. It asks
  // for "eating", which the script then does, and the ability follows from that.
  runScript(concat({WAKE_TO_IDLE(), {"hint eating", "tap food", "until eating", "until startAbilityToWalk"}}));
  EXPECT_EQ(location->helpParticles()->helpParticles()->alpha(), 0);
  EXPECT_FALSE(location->isUncompletedActionsTimeoutActivated());
}

namespace {

// The scene under its screen's touch layer, built from the same data object, tapped with
// injected touches at the centres of its zones.
class TouchedScene : public Scenes {
 protected:
  // The scene is opened first, then put on the stage with the layer above it, so that touches meet
  // the layer. A touch is turned into a zone type there and handed to the scene through the
  // listener, the only link between the two.
  void openUnderZones(const std::string& animal) {
    ASSERT_TRUE(open(animal));
    screen = std::make_unique<touchtest::TouchStage>(1920, 1080);
    screen->stage->addChild(location);
    // The layer is given a bare pointer and no share in the record, so the record must outlive it.
    layer = std::make_shared<GameTouchLayer>(AnimalData::of(animal + "Data").get());
    screen->stage->addChild(layer);
    layer->addEventListeners([this](const Value& report) { location->onTouched(report.get("type").asString()); });
    zones = AnimalData::of(animal + "Data")->touchObjects;
  }
  // The layer goes first: its listener calls into the fixture's location, which the base TearDown
  // takes away. The screen follows, since its stage also holds the location. The layer is null if
  // the scene did not open.
  void TearDown() override {
    if (layer) layer->removeAll();
    layer.reset();
    screen.reset();
    Scenes::TearDown();
  }
  // Taps the centre of the n-th zone of that type.
  void tapZone(const std::string& type, int n = 0) {
    for (const TouchZone& zone : zones) {
      // The count goes down only on zones of the right type, because the second test is skipped
      // for the others. With n = 1 the first match gives 1 > 0 and is passed over, the second
      // gives 0 > 0 and is tapped.
      if (zone.type != type || n-- > 0) continue;
      // Zones are in design units, so the centre is converted to the point on the device.
      screen->tap(design(zone.x + zone.width / 2, zone.y + zone.height / 2));
      return;
    }
    // A type that the data does not have fails the test; without this a mistyped name would look
    // like a tap that was ignored.
    ADD_FAILURE() << "no zone " << type;
  }

  std::unique_ptr<touchtest::TouchStage> screen;
  std::shared_ptr<GameTouchLayer> layer;
  std::vector<TouchZone> zones;
};

}  // namespace

TEST_F(TouchedScene, CatZonesReachTheirReactions) {
  openUnderZones("cat");
  tapZone("foodExtended");  // asleep: nothing
  EXPECT_EQ(location->state(), "sleep");
  // Proves that taps do arrive while the cat sleeps, so the silence after "foodExtended" is the
  // scene's own refusal.
  tapZone("animal");
  EXPECT_EQ(location->state(), "sleepTap");
  tapZone("wake");
  EXPECT_EQ(location->state(), "wakeUp");
  ASSERT_TRUE(runUntilStep("idle"));
  tapZone("foodExtended");
  EXPECT_EQ(location->state(), "eating");
  tapZone("fun");
  // The fun object runs beside the cat, so its start is looked up in the log and not in the state.
  EXPECT_EQ(log.back(), "+fun");
}

TEST_F(TouchedScene, PigAndCowBothFoodZonesFeed) {
  openUnderZones("pigCow");
  tapZone("animalPig");
  EXPECT_EQ(location->state(), "sleepTapPig");
  tapZone("wake");
  ASSERT_TRUE(runUntilStep("idle"));
  // The pig and cow data has two zones of type "food", and each must feed. The scene has to be
  // accepting again before the second tap, or that tap could be refused for being too early.
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(runUntilAccepting());
    tapZone("food", n);
    EXPECT_EQ(location->state(), "eating");
    ASSERT_TRUE(runUntilStep("eating"));
  }
}

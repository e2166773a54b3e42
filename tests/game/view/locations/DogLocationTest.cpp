// The dog's scene on its real data and bundle: the flowers that bloom in every state, the two
// meals that alternate on one bowl, the hint that follows the bowl, the with-cat reactions
// after the ability clip, flowers whose textures cannot bloom, and the teardown mid-bloom.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/DisposalQueue.h"
#include "game/assets/AnimalData.h"
#include "game/core/AppClock.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/locations/DogLocation.h"
#include "game/view/touchElements/GameTouchLayer.h"
#include "tests/game/view/locations/LocationTestSupport.h"
#include "tests/game/view/touchElements/TouchTestSupport.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using namespace game::loctest;
using pellowin::testing::TraceCapture;

namespace {

constexpr const char* FLOWER_SOUND = "dog_anim_flower";
constexpr const char* BLOOMS = DogLocation::FLOWER_BLOOMS_SCENARIO;
// A bloom: frame 0 at the tap, then 521 more positions of 50 ms; the 522nd advance ends it.
constexpr double BLOOM_SECONDS = 26.1;

class DogScene : public LocationFixture {
 protected:
  void SetUp() override {
    LocationFixture::SetUp();
    sounds.clear();
    SoundProcessor::setObserver({[this](const std::string& name) { sounds.push_back(name); }, {}});
  }

  // The dog's scene as its screen builds it, on a data object of that name.
  bool openDog(const std::string& dataName = "dogData") {
    LocationParams p = params("dog");
    p.animationDataName = dataName;
    return open(std::make_shared<DogLocation>(std::move(p)));
  }
  DogLocation& dog() { return dynamic_cast<DogLocation&>(*location); }
  AssetAnimation& flower(int n) { return *dog().flowersAnimations().at(static_cast<std::size_t>(n - 1)); }
  bool isBlooming(int n) { return flower(n).currentScenarioName() == BLOOMS; }
  bool isOnClock(int n) { return AppClock::clock().contains(&flower(n)); }
  long flowerSounds() const { return std::count(sounds.begin(), sounds.end(), FLOWER_SOUND); }

  // Wakes the dog and gives both meals: "secondEating" comes first, from either zone.
  void feedBoth() {
    runScript(concat({WAKE_TO_IDLE(),
                      {"tap food", "state secondEating", "until secondEating", "accepting", "tap food", "state eating",
                       "until eating", "able 1"}}));
  }

  std::vector<std::string> sounds;
};

}  // namespace

TEST_F(DogScene, FlowersStandInDataOrderWithTheLastInFrontOfTheDog) {
  ASSERT_TRUE(openDog());
  const AnimalDataPtr data = AnimalData::of("dogData");
  ASSERT_EQ(dog().flowersAnimations().size(), 7u);
  // Bottom to top: flowers 1 to 6, the dog, flower 7, the hint.
  ASSERT_EQ(location->numChildren(), 9);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(location->childAt(n - 1), &flower(n)) << n;
  EXPECT_EQ(location->childAt(6), location->animalAnimation());
  EXPECT_EQ(location->childAt(7), &flower(7));
  EXPECT_EQ(location->childAt(8), location->helpParticles());

  const char* expectedTextures[] = {"flower02", "flower02", "flower02", "flower03", "flower03", "flower03", "flower01"};
  for (const TouchZone& zone : data->touchObjects) {
    if (zone.type.rfind("flower", 0) != 0) continue;
    const int n = zone.type.back() - '0';
    SCOPED_TRACE(zone.type);
    EXPECT_EQ(zone.animationName, expectedTextures[n - 1]);
    EXPECT_NEAR(flower(n).x(), design(zone.x, zone.y).x, 0.01);
    EXPECT_NEAR(flower(n).y(), design(zone.x, zone.y).y, 0.01);
    EXPECT_EQ(flower(n).defaultScenarioName(), "flowerDefaultScenario");
  }
  // At rest every flower shows its first frame and costs nothing per frame.
  run(0.1);
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(flower(n).shownFrame(), 0) << n;
    EXPECT_FALSE(isOnClock(n)) << n;
    EXPECT_FALSE(flower(n).currentScenarioName()) << n;
  }
  EXPECT_EQ(flowerSounds(), 0);
}

TEST_F(DogScene, AFlowerBloomsOncePerTapAndAgainWhenItHasClosed) {
  ASSERT_TRUE(openDog());
  run(0.1);
  tap("flower3");  // asleep: the flower blooms, the dog sleeps on
  EXPECT_EQ(flowerSounds(), 1);
  EXPECT_TRUE(isBlooming(3));
  EXPECT_TRUE(isOnClock(3));
  EXPECT_EQ(flower(3).shownFrame(), 0);
  EXPECT_EQ(location->state(), "sleep");
  EXPECT_EQ(location->animalAnimation()->nextScenarioName(), "");

  run(1);
  EXPECT_EQ(flower(3).shownFrame(), 10);  // open, held
  tap("flower3");
  EXPECT_EQ(flowerSounds(), 1);  // a blooming flower ignores taps
  tap("flower1");                // the others bloom on their own
  EXPECT_EQ(flowerSounds(), 2);
  EXPECT_TRUE(isBlooming(1));
  for (int n : {2, 4, 5, 6, 7}) EXPECT_FALSE(isBlooming(n)) << n;

  run(BLOOM_SECONDS - 1 - 0.05);
  EXPECT_TRUE(isBlooming(3));
  run(0.1);
  EXPECT_FALSE(isBlooming(3));
  EXPECT_FALSE(isOnClock(3));
  EXPECT_EQ(flower(3).shownFrame(), 0);
  EXPECT_TRUE(isBlooming(1));  // tapped a second later
  tap("flower3");
  EXPECT_EQ(flowerSounds(), 3);
  EXPECT_TRUE(isBlooming(3));

  // Types that name no flower of the scene do nothing.
  for (const char* type : {"flower", "flower0", "flower8", "flowerX"}) tap(type);
  EXPECT_EQ(flowerSounds(), 3);
  EXPECT_TRUE(location->isSleepingState());
  EXPECT_EQ(count("+sleepTap") + count("+wakeUp"), 0);
}

TEST_F(DogScene, FlowersBloomInEveryStateOfTheDog) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(openDog());
  int n = 0;
  const auto tapNextFlower = [&](const std::string& when) {
    SCOPED_TRACE(when);
    ++n;
    const std::string state = location->state();
    tap("flower" + std::to_string(n));
    EXPECT_TRUE(isBlooming(n));
    EXPECT_EQ(flowerSounds(), n);
    EXPECT_EQ(location->state(), state);  // the dog is not touched
  };
  tapNextFlower("asleep");
  tap("wake");
  tapNextFlower("waking requested");
  runScript({"until wakeUp"});
  tapNextFlower("waking up");
  runScript({"until idle", "tap food"});
  tapNextFlower("meal requested");
  runScript({"until secondEating", "accepting", "tap food", "until eating"});
  runScript({"until abilityToWalk"});
  tapNextFlower("the cat comes");
  runScript({"until idleWithCat"});
  tapNextFlower("with the cat");
  tap("walk");
  runScript({"until walk"});
  tapNextFlower("walking");
}

TEST_F(DogScene, FoodZonesAlternateTheMealsWhicheverIsTapped) {
  ASSERT_TRUE(openDog());
  // Asleep, each bowl zone has its own reaction and the extended zone none.
  runScript({"tap secondFoodExtended", "queued -", "state sleep", "tap food", "state foodTap", "until foodTap",
             "accepting", "tap secondFood", "state secondFoodTap", "until secondFoodTap", "accepting"});
  EXPECT_EQ(dog().currentFoodId(), 0);
  EXPECT_FALSE(dog().isFirstEating());
  runScript(concat({WAKE_TO_IDLE(),
                    {"tap secondFood", "state secondEating", "tap food", "queued secondEating", "until secondEating",
                     "accepting", "tap secondFoodExtended", "state eating", "until eating",
                     "completed wakeUp secondEating eating", "able 1", "accepting", "tap food",
                     "state secondEating"}}));
  EXPECT_TRUE(dog().isFirstEating());
  EXPECT_EQ(dog().currentFoodId(), 1);
}

TEST_F(DogScene, AMealHintFollowsTheBowl) {
  struct Case {
    double random;  // picks "eating" or "secondEating" from the missing meals
  };
  for (const Case c : {Case{0.0}, Case{0.99}}) {
    SCOPED_TRACE(c.random);
    TearDown();
    SetUp();
    RandomSource::set([r = c.random] { return r; });
    ASSERT_TRUE(openDog());
    runScript(concat({WAKE_TO_IDLE(), {"hint eating"}}));
    EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("dogData")->helpSpot("food"));
  }
  runScript({"run 10", "accepting", "tap food", "until secondEating", "hint secondEating"});
  EXPECT_EQ(location->helpParticles()->spot(), AnimalData::of("dogData")->helpSpot("secondFood"));
  EXPECT_EQ(location->uncompletedActions(), Log{"eating"});
}

TEST_F(DogScene, TheCatComesOnceAndBringsTheWithCatReactions) {
  RandomSource::set([] { return 0.0; });
  ASSERT_TRUE(openDog());
  feedBoth();
  const double ableAt = stepTimes.back();
  // A third plain meal is accepted and flips the bowl, but the ability timer comes due while it
  // waits and takes its place.
  runScript({"accepting", "tap walk", "state idle", "tap food", "state secondEating", "queued secondEating"});
  EXPECT_EQ(dog().currentFoodId(), 1);

  // From the ability timer on, the dog refuses its zones until the cat is there.
  ASSERT_TRUE(runUntil([&] { return location->state() == "abilityToWalk"; }));
  EXPECT_NEAR(now(), ableAt + 5.0, 0.011);
  EXPECT_FALSE(location->acceptsTaps());
  for (const char* type : {"animal", "food", "secondFood", "secondFoodExtended", "walk", "wake"}) tap(type);
  runScript({"queued abilityToWalk", "until abilityToWalk", "played 1"});
  for (const char* type : {"animal", "food", "walk"}) tap(type);
  runScript({"queued -", "state abilityToWalk"});
  EXPECT_FALSE(dog().isAnimationsWithCatNeeded());
  runScript({"until idleWithCat"});
  EXPECT_TRUE(dog().isAnimationsWithCatNeeded());

  runScript({"tap wake", "queued -", "tap food", "state eatingWithCat", "until eatingWithCat", "accepting",
             "tap secondFoodExtended", "state secondEatingWithCat", "until secondEatingWithCat", "accepting",
             "tap animal", "state idleTapWithCat", "until idleTapWithCat", "run 30", "accepting"});
  EXPECT_EQ(count("+abilityToWalk"), 1);  // never requested again
  for (const char* plain : {"+idleTap", "+idle"}) {
    const auto since = std::find(log.begin(), log.end(), "+abilityToWalk");
    EXPECT_EQ(std::find(since, log.end(), plain), log.end()) << plain;
  }
  runScript({"hint walk", "tap walk", "state walk", "until walk", "won 1"});
  ASSERT_TRUE(runUntil([&] { return finishedCalls > 0; }));
  EXPECT_EQ(finishedCalls, 1);
}

TEST_F(DogScene, TeardownDuringABloomLeavesNothingRunning) {
  ASSERT_TRUE(openDog());
  std::vector<std::weak_ptr<AssetAnimation>> flowers(dog().flowersAnimations().begin(),
                                                      dog().flowersAnimations().end());
  std::weak_ptr<AnimalLocation> watch = location;
  tap("flower2");
  tap("flower7");
  tap("wake");
  run(2);
  ASSERT_TRUE(isBlooming(2));
  location->removeAll();
  location.reset();
  EXPECT_EQ(AppClock::clock().size(), 0u);
  run(30);
  EXPECT_EQ(AppClock::clock().size(), 0u);
  EXPECT_EQ(TimeProcessor::size(), 0u);
  engine::DisposalQueue::flush();
  EXPECT_TRUE(watch.expired());
  for (const auto& flower : flowers) EXPECT_TRUE(flower.expired());
}

// The screen leaves from inside the host's step hook, right after a tap has bloomed a flower,
// at each stage of the visit while an earlier bloom still runs.
TEST_F(DogScene, TeardownFromTheHostsHookWhileFlowersBloom) {
  for (const char* moment : {"sleep", "wakeUp", "secondEating", "abilityToWalk", "idleWithCat", "walk"}) {
    SCOPED_TRACE(moment);
    TearDown();
    SetUp();
    bool tornDown = false;
    onStep = [&](const std::string& key) {
      if (key != moment || tornDown) return;
      tornDown = true;
      tap("flower4");
      std::exchange(location, nullptr)->removeAll();  // the screen lets go at once
    };
    LocationParams p = params("dog");
    location = std::make_shared<DogLocation>(std::move(p));
    std::weak_ptr<AnimalLocation> watch = location;
    attachHooks();
    location->start();
    ASSERT_TRUE(drainUntil([&] { return readyCalls > 0 || tornDown; }));
    if (location) tap("flower1");
    // A child who taps whatever the dog needs next, as soon as it takes taps.
    ASSERT_TRUE(runUntil(
        [&] {
          if (tornDown) return true;
          if (!location->acceptsTaps()) return false;
          tap(location->isSleepingState() ? "wake" : !location->isAbilityToWalk() ? "food" : "walk");
          return tornDown;
        },
        60));
    EXPECT_EQ(flowerSounds(), std::string(moment) == "sleep" ? 1 : 2);
    run(1);
    EXPECT_EQ(AppClock::clock().size(), 0u);
    EXPECT_EQ(TimeProcessor::size(), 0u);
    engine::DisposalQueue::flush();
    EXPECT_TRUE(watch.expired());
  }
}

namespace {

// A copy of the dog's data whose second flower names a sequence of five textures, too short
// for the bloom's eleven frames, and whose fifth names a sequence that does not exist; a store
// of its own holds them over the installed one, and the screen's touch layer lies on top.
class DogWithBrokenFlowers : public DogScene {
 protected:
  void SetUp() override {
    DogScene::SetUp();
    const auto dir = storage.path() / "faultAssets";
    std::filesystem::create_directories(dir);
    for (int frame = 0; frame < 5; ++frame)
      animtest::writePng(dir / ("flowerShort_000" + std::to_string(frame) + ".png"), 13, 18);
    nlohmann::json data = installedData("dogData");
    for (nlohmann::json& zone : data["touchObjects"]) {
      if (zone["type"] == "flower2") zone["animationName"] = "flowerShort";
      if (zone["type"] == "flower5") zone["animationName"] = "flowerNone";
    }
    animtest::writeText(dir / "dogFaultData.json", data.dump());
    nlohmann::json scenarios = installedData("assetsScenarios");
    scenarios["animations"].push_back({{"name", "flowerShort"}, {"scenarios", {"flowerDefaultScenario", BLOOMS}}});
    animtest::writeText(dir / "assetsScenarios.json", scenarios.dump());
    ASSERT_TRUE(overlayAssets(dir));
  }
  void TearDown() override {
    taps.release();
    DogScene::TearDown();
  }

  ZoneTaps taps;
};

}  // namespace

TEST_F(DogWithBrokenFlowers, AreLeftOutWithATraceAndTheOthersStillBloom) {
  TraceCapture traces;
  ASSERT_TRUE(openDog("dogFaultData"));
  EXPECT_EQ(traces.count("left out"), 2);
  EXPECT_TRUE(traces.contains("\"flower2\" (\"flowerShort\") has 5 textures"));
  EXPECT_TRUE(traces.contains("\"flower5\" (\"flowerNone\") has no textures"));
  const auto& flowers = dog().flowersAnimations();
  ASSERT_EQ(flowers.size(), 7u);
  for (std::size_t i = 0; i < flowers.size(); ++i) EXPECT_EQ(flowers[i] == nullptr, i == 1 || i == 4) << i;
  ASSERT_EQ(location->numChildren(), 7);  // five flowers, the dog, the hint
  EXPECT_EQ(location->childAt(5), &flower(7));

  taps.attach(location, "dogFaultData");
  for (const char* type : {"flower2", "flower5"}) taps.tap(type);
  EXPECT_EQ(flowerSounds(), 0);
  for (const char* type : {"flower3", "flower6", "flower7"}) taps.tap(type);
  EXPECT_EQ(flowerSounds(), 3);
  for (int n : {3, 6, 7}) EXPECT_TRUE(isBlooming(n)) << n;
  taps.tap("wake");  // the dog's own zones are untouched by the gaps
  EXPECT_EQ(location->state(), "wakeUp");
  run(BLOOM_SECONDS + 0.1);
  for (int n : {3, 6, 7}) EXPECT_FALSE(isOnClock(n)) << n;
}

// The frame animations of the shipped scenarios ("assetsScenarios"): a flower that blooms, one
// that stands, smoke that loops, on the app clock advanced by hand; delays, stops, step events
// and frames the textures lack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/GameGlobs.h"
#include "game/assets/Scenario.h"
#include "game/core/AppClock.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "tests/engine/text/TraceCapture.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/AnimationTestSupport.h"

using namespace game;
using game::animtest::range;
using nlohmann::json;

namespace {

std::vector<engine::TexturePtr> textures(int count) {
  std::vector<engine::TexturePtr> list;
  for (int i = 0; i < count; ++i) list.push_back(engine::Texture::solid(2, 2, 0xFF000000u + static_cast<unsigned>(i)));
  return list;
}

std::vector<int> bloomPositions() {
  std::vector<int> v = range(0, 10);
  v.insert(v.end(), 500, 10);
  const std::vector<int> down = range(10, 0);
  v.insert(v.end(), down.begin(), down.end());
  return v;
}

// The shipped "assetsScenarios" in the main store; the clock advanced by hand.
struct FrameAnimation : ::testing::Test {
  support::TempFolder storage;
  void SetUp() override {
    support::resetAllServices(storage.path());
    auto store = std::make_shared<engine::AssetStore>(1, support::installedDirectory());
    store->enqueue("assets/data/assetsScenarios.json");
    ASSERT_TRUE(support::loadAndWait(*store));
    ASSERT_TRUE(store->getObject(AssetAnimation::DATA_NAME));
    GameGlobs::setAssets(store);
  }
  void TearDown() override { support::resetAllServices(); }
  // A store holding only this scenario data, in place of the shipped file.
  void useScenarioData(const json& data) {
    animtest::writeText(storage.path() / "custom" / "assetsScenarios.json", data.dump());
    GameGlobs::setAssets(animtest::loadStore(storage.path() / "custom"));
  }
  static std::shared_ptr<AssetAnimation> make(const std::string& name, int frames, float fps = 20) {
    auto animation = std::make_shared<AssetAnimation>(textures(frames), fps);
    animation->init(name);
    return animation;
  }
  static bool onClock(const AssetAnimation& a) { return AppClock::clock().contains(&a); }
  static void tick(double seconds) { AppClock::clock().advanceTime(seconds); }
  // The frames shown after each of `ticks` engine frames of `seconds`.
  static std::vector<int> framesOver(const AssetAnimation& a, int ticks, double seconds = 0.05) {
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
      tick(seconds);
      shown.push_back(a.shownFrame());
    }
    return shown;
  }
};

}  // namespace

TEST_F(FrameAnimation, CompilesTheShippedScenariosIntoFlatLists) {
  struct Case {
    std::string animation, scenario;
    std::vector<int> sequence, loop;
  };
  const std::vector<Case> cases = {
      {"smoke", "SmokeScenario", {}, range(0, 31)},
      {"flower01", "flowerDefaultScenario", {0}, {}},
      {"flower03", "flowerBloomsScenario", bloomPositions(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    auto animation = make(c.animation, 32);
    const Scenario* s = animation->scenario(c.scenario);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sequence(), c.sequence);
    EXPECT_EQ(s->loop(), c.loop);
    EXPECT_EQ(s->sequenceDelays(), std::vector<int>(c.sequence.size(), 0));
    EXPECT_EQ(s->sequenceEvents(), std::vector<std::string>(c.sequence.size(), ""));
    EXPECT_FALSE(s->isTotalLoop());
  }
  EXPECT_EQ(bloomPositions().size(), 522u);
  EXPECT_EQ(make("flower02", 11)->defaultScenarioName(), "flowerDefaultScenario");
  EXPECT_EQ(make("loadingMouseKey", 4)->defaultScenarioName(), "");  // no entry: no scenarios
}

TEST_F(FrameAnimation, BloomShowsEveryPositionAndEndsAtThe522ndAdvance) {
  auto flower = make("flower01", 11);
  EXPECT_EQ(flower->currentScenarioName(), "flowerDefaultScenario");
  flower->setupScenario("flowerBloomsScenario", AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);
  EXPECT_EQ(flower->shownFrame(), 0);
  EXPECT_EQ(flower->state(), "plays");

  const std::vector<int> shown = framesOver(*flower, 521);
  const std::vector<int> positions = bloomPositions();
  EXPECT_EQ(shown, std::vector<int>(positions.begin() + 1, positions.end()));
  EXPECT_EQ(flower->currentScenarioName(), "flowerBloomsScenario");
  EXPECT_TRUE(onClock(*flower));

  tick(0.05);  // the 522nd advance
  EXPECT_EQ(flower->state(), "stopped");
  EXPECT_EQ(flower->currentScenarioName(), std::nullopt);
  EXPECT_FALSE(onClock(*flower));
  EXPECT_EQ(flower->shownFrame(), 0);
}

TEST_F(FrameAnimation, BloomTakes26Point1SecondsOnA60FpsEngine) {
  auto flower = make("flower02", 11);
  flower->setupScenario("flowerBloomsScenario", AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);
  for (int i = 0; i < 1565; ++i) tick(1.0 / 60);
  EXPECT_EQ(flower->state(), "plays");
  EXPECT_EQ(flower->shownFrame(), 0);  // the last position is already shown
  tick(1.0 / 60);                      // 1566 frames = 26.1 s
  EXPECT_EQ(flower->state(), "stopped");
  EXPECT_FALSE(onClock(*flower));

  // An ended scenario stays attached: it has to be set up again to run.
  AppClock::clock().add(flower);
  tick(0.05);
  EXPECT_FALSE(onClock(*flower));
  flower->setupScenario("flowerBloomsScenario", AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);
  tick(0.05);
  EXPECT_EQ(flower->shownFrame(), 1);
}

TEST_F(FrameAnimation, DefaultFlowerStopsAtItsFirstAdvance) {
  auto flower = make("flower03", 11);
  AppClock::clock().add(flower);  // no play: the first tick starts it
  tick(0.03);
  EXPECT_EQ(flower->state(), "plays");
  EXPECT_EQ(flower->shownFrame(), 0);
  EXPECT_EQ(flower->currentScenarioName(), "flowerDefaultScenario");
  tick(0.02);  // 50 ms
  EXPECT_EQ(flower->state(), "stopped");
  EXPECT_EQ(flower->currentScenarioName(), std::nullopt);
  EXPECT_FALSE(onClock(*flower));
}

TEST_F(FrameAnimation, SmokeLoopsWithoutEnd) {
  auto smoke = make("smoke", 32);
  AppClock::clock().add(smoke);
  std::vector<int> expected = range(1, 31);
  for (int f : range(0, 31)) expected.push_back(f);
  expected.push_back(0);
  EXPECT_EQ(framesOver(*smoke, 64), expected);
  EXPECT_TRUE(onClock(*smoke));
  EXPECT_EQ(smoke->currentScenarioName(), "SmokeScenario");
}

TEST_F(FrameAnimation, WithoutScenariosAllFramesCycle) {
  for (const char* name : {"helpParticles", "loadingMouseKey"}) {
    SCOPED_TRACE(name);
    auto animation = make(name, 4);
    EXPECT_EQ(animation->currentScenarioName(), std::nullopt);
    animation->play();
    AppClock::clock().add(animation);
    EXPECT_EQ(framesOver(*animation, 9), (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    animation->stop();
    EXPECT_FALSE(onClock(*animation));
  }
  // The repeat flag follows the clip's loop flag at every start: off, it stops at the end.
  auto once = make("loadingMouseKey", 3);
  once->setLoop(false);
  once->play();
  AppClock::clock().add(once);
  EXPECT_EQ(framesOver(*once, 3), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(once->state(), "stopped");
  EXPECT_FALSE(onClock(*once));
}

TEST_F(FrameAnimation, ADelayStaysInForceUntilAnotherReplacesIt) {
  useScenarioData(json::parse(R"({"animations":[{"name":"a","scenarios":["slow"]}],
    "scenarios":[{"name":"slow","steps":[{"type":"sequence","frameFrom":0,"frameTo":2},
                                         {"type":"sequence","frameFrom":3,"frameTo":5,"delayBetweenFrames":"3"},
                                         {"type":"loop","frameFrom":6,"frameTo":7,"delayBetweenFrames":2}]}]})"));
  auto animation = make("a", 8);
  animation->setupDefaultScenario(AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(animation);
  // Periods 1..16: the delayed block's first frame comes after one period, later ones every three,
  // then the loop's delay of two.
  EXPECT_EQ(framesOver(*animation, 16),
            (std::vector<int>{1, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 6}));
}

TEST_F(FrameAnimation, AtMostOneFramePerEngineFrame) {
  auto smoke = make("smoke", 32);
  AppClock::clock().add(smoke);
  EXPECT_EQ(framesOver(*smoke, 4, 0.1), (std::vector<int>{1, 2, 3, 4}));  // a 10 fps engine never skips
  EXPECT_EQ(framesOver(*smoke, 4, 0.001), (std::vector<int>{5, 6, 7, 8}));  // the gathered time is spent later
  EXPECT_EQ(framesOver(*smoke, 1, 0.001), (std::vector<int>{8}));
}

TEST_F(FrameAnimation, SettingUpAnUnknownScenarioChangesNothing) {
  auto flower = make("flower01", 11);
  flower->setupScenario("flowerBloomsScenario", AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);
  framesOver(*flower, 3);
  TraceCapture traces;
  flower->setupScenario("SmokeScenario", AssetAnimation::AUTO_PLAY);  // not one of this animation's
  EXPECT_EQ(traces.count("SmokeScenario"), 1);
  EXPECT_EQ(flower->state(), "plays");
  EXPECT_EQ(flower->currentScenarioName(), "flowerBloomsScenario");
  EXPECT_TRUE(onClock(*flower));
  EXPECT_EQ(framesOver(*flower, 1), (std::vector<int>{4}));
}

TEST_F(FrameAnimation, StopTakesItOffTheClockAndPlayContinues) {
  auto smoke = make("smoke", 32);
  AppClock::clock().add(smoke);
  framesOver(*smoke, 5);
  smoke->stop();
  EXPECT_FALSE(onClock(*smoke));
  EXPECT_EQ(smoke->currentScenarioName(), std::nullopt);
  EXPECT_EQ(smoke->shownFrame(), 5);
  smoke->play();
  AppClock::clock().add(smoke);
  EXPECT_EQ(framesOver(*smoke, 2), (std::vector<int>{6, 7}));
}

TEST_F(FrameAnimation, StepEventsBecomeEventsOfTheAnimation) {
  useScenarioData(json::parse(R"({"animations":[{"name":"a","scenarios":["ev"]}],
    "scenarios":[{"name":"ev","steps":[{"type":"sequence","frameFrom":0,"frameTo":1,"repeat":2,"eventOnComplete":"opened"},
                                       {"type":"single","frame":2,"eventOnComplete":"last"}]}]})"));
  auto animation = make("a", 3);
  std::vector<std::string> log;
  animation->addEventListener("opened", [&](engine::Event& e) {
    log.push_back("opened@" + std::to_string(animation->shownFrame()));
    EXPECT_FALSE(e.bubbles());
  });
  animation->addEventListener("last", [&](engine::Event&) {
    log.push_back("last");
    animation->dispose();  // an owner may let go from inside the event
  });
  animation->setupDefaultScenario(AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(animation);
  framesOver(*animation, 6);
  // Raised as the advance reaches the block's last position, before that frame is shown.
  EXPECT_EQ(log, (std::vector<std::string>{"opened@0", "opened@0", "last"}));
  EXPECT_FALSE(onClock(*animation));
}

TEST_F(FrameAnimation, InitTracesFramesBeyondTheTextures) {
  TraceCapture traces;
  auto flower = make("flower01", 5);
  EXPECT_EQ(traces.count("flowerBloomsScenario"), 1);
  EXPECT_EQ(traces.count("flowerDefaultScenario"), 0);
  flower->setupScenario("flowerBloomsScenario", AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);
  EXPECT_EQ(framesOver(*flower, 6), (std::vector<int>{1, 2, 3, 4, 4, 4}));  // the nearest frame, no trace per frame
  EXPECT_EQ(traces.lines().size(), 1u);

  // Names that lack a scenario entry are skipped; the first compiled one is the default.
  useScenarioData(json::parse(R"({"animations":[{"name":"a","scenarios":["missing","b"]},{"name":"a","scenarios":["c"]}],
    "scenarios":[{"name":"b","steps":[{"type":"single","frame":1}]},{"name":"b","steps":[]}]})"));
  auto a = make("a", 2);
  EXPECT_EQ(a->defaultScenarioName(), "b");
  EXPECT_EQ(a->scenario("b")->sequence(), (std::vector<int>{1}));
  EXPECT_EQ(a->scenario("c"), nullptr);
  EXPECT_EQ(traces.count("\"missing\""), 1);
}

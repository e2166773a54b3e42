// The spider's game screen on the real start-up. Played with real taps on its zones: from sleep
// through the butterfly and the four clouds to the second scene and the walk, and the back
// button during the scene change, after which nothing of the scene is left running. On a
// scripted scene: the timing of the change to the second scene, and the walk tap it sends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/DisposalQueue.h"
#include "game/GameConst.h"
#include "game/core/AppClock.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/model/games/GameScreenModel.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/core/GameView.h"
#include "game/view/locations/SpiderLocation.h"
#include "game/view/screens/AnimalGameScreens.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

class SpiderPlay : public support::AnimalScreenFixture {
 protected:
  SpiderLocation* spider() const { return dynamic_cast<SpiderLocation*>(location()); }
  float secondSceneAlpha() const { return screen()->shown()->secondBack->alpha(); }

  // Asleep taps on the spider and a cloud, the wake, the butterfly, and every cloud turned.
  void playToTheLastCloud() {
    ASSERT_NE(open("spider"), nullptr);
    ASSERT_NE(spider(), nullptr);
    tapZone("food");
    EXPECT_EQ(spider()->cloudAnimation(0)->currentScenarioName(), "foodTap");
    ASSERT_TRUE(wakeUp());
    tapZone("secondFood");  // the butterfly has not come: nothing
    EXPECT_EQ(spider()->cloudAnimation(1)->currentScenarioName(), "secondFoodIdle");
    tapZone("animal");
    ASSERT_TRUE(game.runUntil([&] { return spider()->isIdleTapPlayed(); }));
    for (const char* zone : {"fourthFood", "food", "thirdFood", "secondFood"}) {
      SCOPED_TRACE(zone);
      ASSERT_TRUE(game.runUntil([&] { return location()->acceptsTaps(); }));
      EXPECT_EQ(secondSceneAlpha(), 0.0f);
      tapZone(zone);
      ASSERT_TRUE(spider()->isPlayingCloud());
      ASSERT_TRUE(game.runUntil([&] { return !spider()->isPlayingCloud(); }));
    }
    ASSERT_TRUE(location()->isAbilityToWalk());
    ASSERT_TRUE(AppClock::clock().isActive(screen()->shown()->backdropChange));
  }
};

}  // namespace

TEST_F(SpiderPlay, FromSleepThroughTheFourCloudsAndTheSecondSceneToTheWalk) {
  playToTheLastCloud();
  ASSERT_FALSE(HasFatalFailure());
  for (const char* sun : {"spider_anim_cloud1_sun", "spider_anim_cloud2_sun", "spider_anim_cloud3_sun",
                          "spider_anim_cloud4_sun"})
    EXPECT_EQ(timesPlayed(sun), 1) << sun;
  // The walk comes from the screen once the second scene has faded in, not from a zone.
  ASSERT_TRUE(game.runUntil([&] { return location()->state() == "walk"; }));
  EXPECT_EQ(secondSceneAlpha(), 1.0f);
  ASSERT_TRUE(game.runUntil([&] { return location()->isWon(); }));  // the walk step has started
  EXPECT_FALSE(spider()->butterflyAnimation()->visible());
  EXPECT_FALSE(spider()->funAnimation()->visible());
  ASSERT_TRUE(game.runUntil([&] { return !screen()->shown(); }));
  const auto completed = LocationsDataController::locationStates().completedLocations;
  EXPECT_NE(std::find(completed.begin(), completed.end(), "spider"), completed.end());
  EXPECT_GE(timesPlayed("spider_spider_anim_run1"), 1);
  EXPECT_TRUE(game.runUntilOverlayGone());
  EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
}

TEST_F(SpiderPlay, TheBackButtonDuringTheSceneChangeLeavesNothingOfTheSceneRunning) {
  const std::size_t pendingBefore = TimeProcessor::size();
  playToTheLastCloud();
  ASSERT_FALSE(HasFatalFailure());
  game.runMs(1200);  // the second scene is fading in
  EXPECT_GT(secondSceneAlpha(), 0.0f);
  EXPECT_LT(secondSceneAlpha(), 1.0f);
  std::weak_ptr<AnimalLocation> scene = screen()->shown()->animalAnimation;
  tapBack();
  EXPECT_EQ(screen()->shown(), nullptr);
  EXPECT_EQ(TimeProcessor::size(), pendingBefore) << "a timer of the scene outlived it";
  game.frame();
  engine::DisposalQueue::flush();
  EXPECT_TRUE(scene.expired());
  const auto completed = LocationsDataController::locationStates().completedLocations;
  EXPECT_EQ(std::find(completed.begin(), completed.end(), "spider"), completed.end());
  game.runMs(3000);  // the fade's end would have sent the walk
  EXPECT_TRUE(game.runUntilOverlayGone());
  EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
}

namespace {

// Every tap that reaches a spider scene of this test, whichever.
std::vector<std::string>& tapsReceived() {
  static std::vector<std::string> taps;
  return taps;
}

// The spider's scene, which tells its host that the spider may walk when the test says the
// fourth cloud has turned.
class ScriptedSpiderLocation : public SpiderLocation {
 public:
  using SpiderLocation::SpiderLocation;
  void onTouched(const std::string& type) override {
    tapsReceived().push_back(type);
    SpiderLocation::onTouched(type);
  }
  void turnTheLastCloud() { params().onAbilityToWalkEnabled(); }
};

// The spider's screen, as the game builds it, on a row whose scene is the scripted one.
class SpiderSceneChange : public support::AnimalScreenFixture {
 protected:
  void SetUp() override {
    AnimalScreenFixture::SetUp();
    tapsReceived().clear();
    m_row = *AnimalTable::byName("spider");
    m_spider = std::make_shared<SpiderGameScreen>(&m_model, m_row, [](LocationParams params) -> AnimalLocationPtr {
      return std::make_shared<ScriptedSpiderLocation>(std::move(params));
    });
    m_spider->start();
    game.root()->addChild(m_spider);
  }
  void TearDown() override {
    m_spider->removeFromParent(true);
    m_spider.reset();
    AnimalScreenFixture::TearDown();
  }
  // Shows the screen through its model and runs until the scene has handed back.
  bool show() {
    bool ready = false;
    m_model.setState(ScreenState::Show);
    m_model.setData({.action = ScreenAction::Show, .onPreloadingCompleted = [&ready] { ready = true; }});
    m_model.update();
    return game.runUntil([&] { return ready; });
  }
  ScriptedSpiderLocation* spider() const {
    return m_spider->shown() ? dynamic_cast<ScriptedSpiderLocation*>(m_spider->shown()->animalAnimation.get()) : nullptr;
  }
  const engine::Image& secondScene() const { return *m_spider->shown()->secondBack; }

  GameScreenModel m_model;
  AnimalRow m_row;
  std::shared_ptr<SpiderGameScreen> m_spider;
};

}  // namespace

// Once the last cloud has turned, nothing happens for 0.9 s, the second scene fades in over
// 0.8 s, and only then does the screen send the walk tap to the scene, once.
TEST_F(SpiderSceneChange, TheSecondSceneFadesInAndThenTheSpiderIsSentWalking) {
  ASSERT_TRUE(show());
  ASSERT_NE(spider(), nullptr);
  EXPECT_EQ(secondScene().alpha(), 0.0f);
  spider()->turnTheLastCloud();
  const std::uint64_t turned = now();
  game.runMs(850);
  EXPECT_EQ(secondScene().alpha(), 0.0f);
  game.runMs(450);
  EXPECT_GT(secondScene().alpha(), 0.2f);
  EXPECT_LT(secondScene().alpha(), 0.8f);
  EXPECT_TRUE(tapsReceived().empty());
  game.runUntil([&] { return now() >= turned + 1700 + support::GameLaunch::FRAME_MS; });
  EXPECT_EQ(secondScene().alpha(), 1.0f);
  EXPECT_EQ(tapsReceived(), std::vector<std::string>{"walk"});
  game.runMs(2000);
  EXPECT_EQ(tapsReceived(), std::vector<std::string>{"walk"});
}

// A back press during the scene change ends it: the screen hides and no walk tap reaches any
// scene afterwards, neither the released one nor the next show's.
TEST_F(SpiderSceneChange, ABackPressDuringTheSceneChangeSendsNoWalk) {
  ASSERT_TRUE(show());
  spider()->turnTheLastCloud();
  game.runMs(1200);
  const engine::ClockHandle change = m_spider->shown()->backdropChange;
  ASSERT_TRUE(AppClock::clock().isActive(change));
  const TexturedButton& back = *m_spider->shown()->backButton;
  game.tap({back.x(), back.y()});
  EXPECT_EQ(m_spider->shown(), nullptr);
  EXPECT_FALSE(AppClock::clock().isActive(change));
  EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
  ASSERT_TRUE(show());  // straight back in: a fresh scene on its first scene
  EXPECT_EQ(secondScene().alpha(), 0.0f);
  game.runMs(3000);
  EXPECT_TRUE(tapsReceived().empty());
}

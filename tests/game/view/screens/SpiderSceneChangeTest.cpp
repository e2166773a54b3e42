#include <gtest/gtest.h>

#include "game/GameConst.h"
#include "game/core/AppClock.h"
#include "game/model/games/GameScreenModel.h"
#include "game/view/core/GameView.h"
#include "game/view/locations/SpiderLocation.h"
#include "game/view/screens/AnimalGameScreens.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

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

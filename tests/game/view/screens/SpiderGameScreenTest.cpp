// The spider on the real start-up, played with real taps on its screen's zones: from sleep
// through the butterfly and the four clouds to the second scene and the walk; and the back
// button during the scene change, after which nothing of the scene is left running.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/DisposalQueue.h"
#include "game/core/AppClock.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/locations/SpiderLocation.h"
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

/*
 * Checks the choice of animals on the running game: the timed hints, the loops of completed
 * animals, the timed switch to the final screen, the back button and taps on the animals. Each
 * test sets the progress and enters through openChoice, which also stores the moment of the build
 * that hint and switch times are measured from. The accessors for the scene and the buttons
 * dereference the built elements, so they may be used only while the screen is built. Random draws
 * are fixed before opening where a test depends on which animal is hinted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "game/GameGlobs.h"
#include "game/configs/AnimalTable.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/model/Model.h"
#include "game/tools/MathMethods.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

// The real game with the choice screen reached from the main menu through the overlay, as the
// intro's skip button reaches it; completions are recorded before it is built.
struct ChoiceScreen : ::testing::Test {
  support::GameLaunch game;
  std::uint64_t builtAt = 0;

  void SetUp() override { ASSERT_TRUE(game.launchToMainMenu(960, 540)); }
  ChoiceAnimalsScreen* choice() { return game.view<ChoiceAnimalsScreen>("choiceAnimalsScreen"); }
  // Requires a built screen: elements() is dereferenced without a check, and scene() goes through
  // here too.
  const ChoiceAnimalsScreen::Elements& shown() { return *choice()->elements(); }
  ChoiceAnimalsLocation& scene() { return *shown().animalsAnimation; }
  std::uint64_t now() { return game.runtime().milliseconds(); }
  std::uint64_t sinceBuilt() { return now() - builtAt; }

  // Leaves `fromKey` for the choice screen and runs until the choice is built.
  void openChoice(const std::vector<std::string>& completed, const std::string& fromKey = "mainMenuScreen") {
    // Every animal is first set back to uncompleted, so completions from an earlier case in the
    // same test do not carry over. This has to precede the transition, because the screen is built
    // from the recorded progress.
    for (const std::string& name : AnimalTable::progressOrder()) LocationsDataController::saveLocationLost(name);
    for (const std::string& name : completed) LocationsDataController::saveLocationWined(name);
    support::leaveThroughOverlay(game, fromKey, "choiceAnimalsScreen");
    ASSERT_TRUE(game.runUntil([&] { return choice()->isBuilt(); }));
    // Taken on the frame where the build is first seen, which may be before the overlay has gone.
    builtAt = now();
  }
  // Runs until the hint shows a spot other than `previous` (or any spot).
  const HelpSpot* nextHint(const HelpSpot* previous, int maxFrames = 400) {
    HelpParticles* hint = scene().helpParticles();
    // A new hint is recognised by its spot being a different object, not by its type, so the same
    // animal hinted twice in a row would still count. When the cap runs out the result is whatever
    // is there: null, or still `previous`.
    game.runUntil([&] { return hint->spot() && hint->spot().get() != previous; }, maxFrames);
    return hint->spot().get();
  }
  // Fixed random draws, one per hint.
  void drawRandom(std::deque<double> draws) {
    // The lambda owns its copy of the queue and is mutable so that it can use it up. Once the
    // queue is empty each draw is 0.0, which picks the first uncompleted animal.
    RandomSource::set([draws]() mutable {
      const double d = draws.empty() ? 0.0 : draws.front();
      if (!draws.empty()) draws.pop_front();
      return d;
    });
  }
};

// A zone's centre in design pixels.
engine::Point zoneCentre(double x, double y, double width, double height) {
  return {static_cast<float>(x + width / 2), static_cast<float>(y + height / 2)};
}

}  // namespace

TEST_F(ChoiceScreen, NothingCompletedIsReadyAtOnceWithoutABundleAndHintsCycleOverEveryAnimal) {
  // A draw picks the index as its share of the 14 uncompleted animals: 0.0 gives 0, 0.99 gives 13
  // (13.86 cut down) and 0.5 gives 7, the indices expected below.
  drawRandom({0.0, 0.99, 0.5});
  openChoice({});
  // The scene was ready inside the build: no bundle, and the overlay fades out already.
  EXPECT_FALSE(scene().isBundleLoading());
  EXPECT_EQ(scene().animationBundle(), nullptr);
  EXPECT_TRUE(scene().animalsAnimations().empty());
  EXPECT_TRUE(game.view<PreloadingScreen>("preloadingScreen")->isFadingOut());
  EXPECT_LT(choice()->alpha(), 1.0f);  // through the overlay: the usual fade-in
  EXPECT_EQ(scene().helpParticles()->spot(), nullptr);

  const std::vector<std::string> uncompleted = LocationsDataController::locationStates().uncompletedLocations;
  ASSERT_EQ(uncompleted.size(), 14u);
  struct Hint {
    // Milliseconds after the build. Hints come 3500 ms apart: 2500 ms until one is cut, then 1000
    // ms until the next.
    std::uint64_t at;
    std::size_t index;
  } expected[] = {{1000, 0}, {4500, 13}, {8000, 7}};
  const HelpSpot* previous = nullptr;
  int timeouts = 0;  // each timeout of the chain fires up to a frame late
  for (const Hint& h : expected) {
    const HelpSpot* spot = nextHint(previous);
    ASSERT_NE(spot, nullptr) << h.at;
    // The first hint waits for one timeout and each later one for two more, so the allowed
    // lateness grows from 1 to 3 to 5 frames.
    timeouts += timeouts == 0 ? 1 : 2;
    EXPECT_GE(sinceBuilt(), h.at);
    EXPECT_LE(sinceBuilt(), h.at + timeouts * support::GameLaunch::FRAME_MS);
    EXPECT_EQ(spot->type, uncompleted[h.index]);
    EXPECT_EQ(spot->showTimeout, 2000);
    EXPECT_FALSE(spot->isSecondShow);
    EXPECT_EQ(spot->size, 380);
    // Fully in after 0.6 s; cut to invisible 2500 ms after the show.
    game.runMs(700);
    EXPECT_FLOAT_EQ(scene().helpParticles()->helpParticles()->alpha(), 1.0f);
    // With the 700 ms above this makes 2500 ms since the hint appeared, the moment of the cut.
    game.runMs(1800);
    EXPECT_FLOAT_EQ(scene().helpParticles()->helpParticles()->alpha(), 0.0f);
    previous = spot;
  }
  EXPECT_EQ(game.screenModel("finalGameScreen")->state(), ScreenState::Idle);  // no final switch
  EXPECT_TRUE(choice()->isBuilt());
}

TEST_F(ChoiceScreen, CompletedAnimalsLoopAwakeFromOneBundleAndHintsPointOnlyAtTheOthers) {
  // A draw of 0.0 selects the first uncompleted animal, which the hint check at the end relies on.
  drawRandom({0.0, 0.0});
  openChoice({"dog", "cat"});
  EXPECT_TRUE(scene().isBundleLoading());
  EXPECT_FALSE(game.view<PreloadingScreen>("preloadingScreen")->isFadingOut());  // waits for the scene
  ASSERT_TRUE(game.runUntilOverlayGone());

  const auto& animations = scene().animalsAnimations();
  const std::vector<std::string> completed = LocationsDataController::locationStates().completedLocations;
  // Stops the test on a wrong count, since the loop uses the same index for both lists.
  ASSERT_EQ(animations.size(), 2u);
  for (std::size_t i = 0; i < animations.size(); ++i) {
    EXPECT_EQ(animations[i]->currentScenarioName(), completed[i]);  // in list order
    EXPECT_EQ(animations[i]->bundle(), scene().animationBundle());
    ASSERT_NE(animations[i]->animation(), nullptr);
    EXPECT_TRUE(animations[i]->animation()->isPlaying());
  }
  const HelpSpot* spot = nextHint(nullptr);
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->type, LocationsDataController::locationStates().uncompletedLocations[0]);
  EXPECT_TRUE(std::find(completed.begin(), completed.end(), spot->type) == completed.end());
}

TEST_F(ChoiceScreen, AllCompletedShowsNoHintAndLeavesForTheFinalScreenAfter5000msWithoutAClick) {
  openChoice(AnimalTable::progressOrder());
  ASSERT_TRUE(game.runUntilOverlayGone());
  EXPECT_EQ(scene().animalsAnimations().size(), 14u);
  // Clicks made on the way here must not count towards the check that the switch is silent.
  game.clicks.clear();
  ASSERT_TRUE(game.runUntil(
      [&] {
        // Checked on each frame of the wait. The isBuilt() guard is needed because the screen is
        // torn down on the frame of the switch, and scene() would then have no elements to read.
        if (choice()->isBuilt()) { EXPECT_EQ(scene().helpParticles()->spot(), nullptr); }
        return game.screenModel("finalGameScreen")->state() == ScreenState::Show;
      },
      400));
  EXPECT_NEAR(static_cast<double>(sinceBuilt()), ChoiceAnimalsScreen::FINAL_TIMEOUT, support::GameLaunch::FRAME_MS);
  EXPECT_FALSE(choice()->isBuilt());
  EXPECT_EQ(support::overlayNextState(game), "finalGameScreen");
  EXPECT_TRUE(game.clicks.empty());
}

TEST_F(ChoiceScreen, TimeInTheBackgroundDoesNotCountTowardsTheFinalSwitch) {
  openChoice(AnimalTable::progressOrder());
  // 2000 of the 5000 ms pass in the foreground, which leaves 3000 after the resume. The 6000 ms in
  // the background are longer than the whole timeout, so a timer that kept counting would have
  // switched by then.
  game.runMs(2000);
  game.entry().onDeactivate();
  game.runMs(6000);
  game.entry().onActivate();
  EXPECT_TRUE(choice()->isBuilt());
  const std::uint64_t resumed = now();
  ASSERT_TRUE(game.runUntil([&] { return game.screenModel("finalGameScreen")->state() == ScreenState::Show; }, 400));
  EXPECT_NEAR(static_cast<double>(now() - resumed), 3000, 2 * support::GameLaunch::FRAME_MS);
}

TEST_F(ChoiceScreen, TheBackButtonWithinThe5000msLeadsToTheMainMenuAndCancelsTheSwitch) {
  openChoice(AnimalTable::progressOrder());
  ASSERT_TRUE(game.runUntilOverlayGone());
  game.clicks.clear();
  game.tap(support::centreOf(*shown().backButton));
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
  EXPECT_FALSE(choice()->isBuilt());
  // The overlay names its target by state, "mainMenu", while the model is looked up by its key,
  // "mainMenuScreen".
  EXPECT_EQ(support::overlayNextState(game), "mainMenu");
  ASSERT_TRUE(game.runUntilOverlayGone());
  // Runs a whole timeout after leaving, so a switch that was still pending would have fired and
  // shown the final screen.
  game.runMs(ChoiceAnimalsScreen::FINAL_TIMEOUT);
  EXPECT_EQ(game.screenModel("finalGameScreen")->state(), ScreenState::Idle);
  EXPECT_EQ(game.screenModel("mainMenuScreen")->state(), ScreenState::Show);
  EXPECT_EQ(game.clicks.size(), 1u);
}

TEST_F(ChoiceScreen, TheBackButtonSitsInTheScreensTopRightCorner) {
  openChoice({});
  const engine::Rect back = shown().backButton->bounds(nullptr);
  // The margin is 20 divided by the scale, which keeps it the same size on screen: at a scale of
  // 0.5 it would be 40 container units.
  EXPECT_NEAR(back.x + back.width, GameGlobs::containerWidth() - 20 / GameGlobs::scale(), 0.01);
  EXPECT_NEAR(back.y, 20 / GameGlobs::scale(), 0.01);
}

TEST_F(ChoiceScreen, ATapOpensAnUncompletedAnimalsGameAndDoesNothingOnACompletedOne) {
  // The centre comes out at (876, 417), a point that the cases use as the cat's zone alone.
  const engine::Point cat = zoneCentre(786, 322, 180, 190);
  // This is (948, 328), still inside the cat's zone, which spans 786 to 966 by 322 to 512. The
  // mouse's zone takes the tap here. When the mouse is completed the tap does nothing and does not
  // fall through to the uncompleted cat.
  const engine::Point overlap = {930 + 18, 322 + 6};  // the cat's zone under the mouse's
  struct Case {
    std::vector<std::string> completed;
    engine::Point at;
    std::string opens;  // "" : nothing happens
  } cases[] = {
      {{}, cat, "btnCatGame"},
      {{"cat"}, cat, ""},
      {{}, overlap, "btnMouseGame"},
      {{"cat"}, overlap, "btnMouseGame"},
      {{"mouse"}, overlap, ""},
      {{}, {40, 40}, ""},  // outside every zone
  };
  // The screen that is showing when the next case starts, because openChoice has to leave from it.
  // A tap without effect stays on the choice screen, which is then left for itself and built again
  // with the new progress.
  std::string from = "mainMenuScreen";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    openChoice(c.completed, from);
    ASSERT_TRUE(game.runUntilOverlayGone());
    game.clicks.clear();
    game.tapDesign(c.at.x, c.at.y);
    if (c.opens.empty()) {
      EXPECT_TRUE(game.clicks.empty());
      EXPECT_TRUE(choice()->isBuilt());
      // An ignored tap must not leave touch input switched off, or the screen would stop
      // answering.
      EXPECT_FALSE(GameGlobs::isAllTouchEventsDisabled());
      from = "choiceAnimalsScreen";
    } else {
      EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
      EXPECT_FALSE(choice()->isBuilt());
      EXPECT_EQ(support::overlayNextState(game), c.opens);
      // The overlay's state is the name of a button event; the route turns it into the key of the
      // game screen's model, which also serves as the next starting point.
      const ScreenRoute* route = game.model().routeOf(c.opens);
      ASSERT_NE(route, nullptr);
      EXPECT_EQ(game.screenModel(route->modelKey)->state(), ScreenState::Show);
      ASSERT_TRUE(game.runUntilOverlayGone());
      from = route->modelKey;
    }
  }
}

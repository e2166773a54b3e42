#include <gtest/gtest.h>

#include "engine/anim/BundleClip.h"
#include "game/GameGlobs.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "game/view/screens/PreloadingScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

// The real game from the main menu's play button to the running movie.
struct IntroMovie : ::testing::Test {
  support::GameLaunch game;

  IntroMovieScreen* intro() { return game.view<IntroMovieScreen>("introMovieScreen"); }
  ChoiceAnimalsScreen* choice() { return game.view<ChoiceAnimalsScreen>("choiceAnimalsScreen"); }
  engine::DisplayObject* overlay() { return game.view<engine::DisplayObject>("preloadingScreen"); }
  std::uint64_t now() { return game.runtime().milliseconds(); }

  // Taps play and runs until the movie plays and touches pass again.
  void startMovie(int width = 960, int height = 540) {
    ASSERT_TRUE(game.launchToMainMenu(width, height));
    game.tapDesign(610, 560);
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_NE(intro()->elements(), nullptr);
    ASSERT_NE(intro()->elements()->animalAnimation->movieAnimation(), nullptr);
    ASSERT_NE(intro()->elements()->animalAnimation->movieAnimation()->animation(), nullptr);
  }
};

}  // namespace

TEST_F(IntroMovie, PlaysOverItsSoundWithTheMenuMusicSilent) {
  ASSERT_TRUE(game.launchToMainMenu(960, 540));
  game.tapDesign(610, 560);
  // The sound starts as the screen builds, under the overlay, while the movie's bundle loads
  // (checked there: on a busy machine the load may outlast the sound).
  ASSERT_TRUE(game.runUntil([&] { return intro()->elements() != nullptr; }));
  EXPECT_TRUE(SoundProcessor::isSoundPlaying(IntroMovieScreen::INTRO_SOUND));
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("backgroundSound"));  // the menu had it looping
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("defaultBackgroundSound"));
  ASSERT_TRUE(game.runUntilOverlayGone());
  ASSERT_NE(intro()->elements()->animalAnimation->movieAnimation(), nullptr);
  EXPECT_EQ(intro()->elements()->animalAnimation->movieAnimation()->animationName(), "video_960");
}

TEST_F(IntroMovie, SkipStopsTheSoundClicksOnceAndTheOverlayCoversTheWayToTheChoice) {
  startMovie();
  game.clicks.clear();
  game.tap(support::centreOf(*intro()->elements()->skipButton));

  EXPECT_FALSE(SoundProcessor::isSoundPlaying(IntroMovieScreen::INTRO_SOUND));
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
  EXPECT_EQ(intro()->elements(), nullptr);  // the movie and the button are released
  EXPECT_FALSE(intro()->visible());
  EXPECT_EQ(intro()->numChildren(), 0);
  EXPECT_TRUE(overlay()->visible());
  EXPECT_FLOAT_EQ(overlay()->alpha(), 1.0f);
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());
  EXPECT_EQ(support::overlayNextState(game), "choiceAnimalsScreen");
  EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);

  ASSERT_TRUE(game.runUntilOverlayGone());
  ASSERT_TRUE(choice()->isBuilt());
  EXPECT_FLOAT_EQ(choice()->alpha(), 1.0f);  // its own fade-in ran with the overlay's fade-out
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));  // the choice restarts the music
  EXPECT_EQ(game.clicks.size(), 1u);
}

TEST_F(IntroMovie, WithTheMusicSwitchedOffTheChoiceLoopsTheDefaultMusic) {
  startMovie();
  GameGlobs::setIsBackGroundMusicEnabled(false);
  game.tap(support::centreOf(*intro()->elements()->skipButton));
  ASSERT_TRUE(game.runUntilOverlayGone());
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("defaultBackgroundSound"));
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("backgroundSound"));
}

TEST_F(IntroMovie, ANaturalEndShowsTheChoiceAtOnceAndFadesTheIntroOutWithoutAClick) {
  startMovie();
  game.clicks.clear();
  const engine::Point skip = support::centreOf(*intro()->elements()->skipButton);
  ASSERT_TRUE(game.runUntil([&] { return game.isShown("choiceAnimalsScreen"); }, 1200));
  const std::uint64_t end = now();

  // The movie stops on its last frame; the skip button is gone as the closing fade starts.
  const auto* scene = intro()->elements()->animalAnimation.get();
  EXPECT_TRUE(scene->isFinished());
  ASSERT_NE(scene->movieAnimation()->animation(), nullptr);
  EXPECT_FALSE(scene->movieAnimation()->animation()->isPlaying());
  EXPECT_EQ(intro()->elements()->skipButton, nullptr);
  EXPECT_TRUE(intro()->visible());
  EXPECT_TRUE(game.screenModel("choiceAnimalsScreen")->data().isShowImmediately);
  EXPECT_NE(game.screenModel("preloadingScreen")->state(), ScreenState::Show);  // no overlay

  // A tap where the skip button was leads nowhere.
  game.tap(skip);
  EXPECT_TRUE(game.clicks.empty());
  EXPECT_NE(game.screenModel("preloadingScreen")->state(), ScreenState::Show);

  // The choice appears at full opacity the frame it is built, above the fading intro. Its
  // load on the worker threads moves no game time: frames that draw nothing new cost so little
  // that a slow load would otherwise span many of them.
  ASSERT_TRUE(game.runUntilWithoutTime([&] { return choice()->isBuilt(); }, game.loadFrameCap()));
  EXPECT_TRUE(choice()->visible());
  EXPECT_FLOAT_EQ(choice()->alpha(), 1.0f);
  EXPECT_LT(choice()->elements()->smoke->alpha(), 0.05f);  // the smoke fades in by itself

  ASSERT_TRUE(game.runUntil([&] { return game.screenModel("introMovieScreen")->state() == ScreenState::Hide; }, 100));
  EXPECT_NEAR(static_cast<double>(now() - end), 500, support::GameLaunch::FRAME_MS);
  game.runMs(800);
  EXPECT_FLOAT_EQ(choice()->elements()->smoke->alpha(), 1.0f);
  EXPECT_FALSE(intro()->visible());
  EXPECT_EQ(intro()->elements(), nullptr);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying(IntroMovieScreen::INTRO_SOUND));
  EXPECT_TRUE(game.clicks.empty());
  EXPECT_NE(game.screenModel("preloadingScreen")->state(), ScreenState::Show);
}

TEST_F(IntroMovie, TheMovieAndTheSkipButtonKeepTheirPlacesWhateverTheCrop) {
  struct Case {
    int width, height;
  } cases[] = {{1920, 1080}, {1280, 960}, {1600, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    startMovie(c.width, c.height);
    const double scale = GameGlobs::scale();
    const float ml = static_cast<float>(GameGlobs::marginLeft());
    const float mt = static_cast<float>(GameGlobs::marginTop());
    // A movie point (X, Y) lands at (marginLeft + 2X / scale, marginTop + 2Y / scale).
    const engine::DisplayObject* clip = intro()->elements()->animalAnimation->movieAnimation()->animation();
    for (engine::Point p : {engine::Point{0, 0}, engine::Point{480, 270}, engine::Point{960, 540}}) {
      const engine::Point shown = clip->localToGlobal(p);
      EXPECT_NEAR(shown.x, ml + 2 * p.x / scale, 0.01);
      EXPECT_NEAR(shown.y, mt + 2 * p.y / scale, 0.01);
    }
    // 100 design px from the screen's right edge and 40 from its bottom edge.
    const engine::Rect skip = intro()->elements()->skipButton->bounds(nullptr);
    EXPECT_NEAR(skip.x + skip.width, GameGlobs::containerWidth() - 100 / scale, 0.01);
    EXPECT_NEAR(skip.y + skip.height, GameGlobs::containerHeight() - 40 / scale, 0.01);
    ASSERT_NE(intro()->elements()->skipButton->label(), nullptr);
    EXPECT_EQ(intro()->elements()->skipButton->label()->text(), "SKIP");
    game.shutDown();
  }
}

// The final screen in the real game, reached the way play reaches it: with all fourteen
// completed in memory the map leaves by itself for it. Play again drops the completions and
// starts the intro with two clicks; the sparkle shows over the play-again area as the screen
// fades in and every 4000 ms after, never with visual clues off; online, the local rating
// service's dialog comes over the screen, takes every touch, and its three buttons answer
// for good (rate: the store address through the URL opener), "later" or "no, thanks".
#include <gtest/gtest.h>

#include "game/GameGlobs.h"
#include "game/configs/AnimalTable.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Design.h"
#include "game/view/core/GameView.h"
#include "game/view/core/RateDialogLayer.h"
#include "game/view/screens/FinalGameScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

struct FakeOpener : engine::UrlOpener {
  std::vector<std::string> opened;
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

struct FinalScreen : ::testing::Test {
  support::GameLaunch game;
  std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
  std::int64_t date = 1'700'000'000;
  bool online = false;
  bool visualClues = true;  // the settings switch, on at every launch
  int probes = 0;
  std::uint64_t builtAt = 0;

  FinalGameScreen* screen() { return game.view<FinalGameScreen>("finalGameScreen"); }
  bool isShown(const std::string& key) { return game.screenModel(key)->state() == ScreenState::Show; }
  RateDialog* dialog() { return game.root()->rateDialogLayer()->dialog(); }
  float hintAlpha() { return screen()->elements()->helpParticles->helpParticles()->alpha(); }
  nlohmann::json ratingRecord() { return (*FileProcessor::loadFromFile(GameConfig::ratingDataPath()))["rating"]; }

  // Up to the frame the final screen is built (behind the overlay's fade).
  void reachFinalScreen() {
    game.beforeStartUp = [this] {
      AppRatingController::setService(AppRatingController::makeLocalService(opener, [this] { return date; }));
    };
    ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));  // conditions only: no pixels needed
    GameGlobs::setIsVisualHelpsEnabled(visualClues);
    VoiceCheck::hooks().isConnection = [this](std::function<void(bool)> answer) {
      ++probes;
      answer(online);
    };
    for (const AnimalRow& row : AnimalTable::rows()) LocationsDataController::saveLocationWined(row.names.name);
    support::leaveThroughOverlay(game, "mainMenuScreen", "choiceAnimalsScreen");
    const int cap = game.loadFrameCap() + 8000 / support::GameLaunch::FRAME_MS;
    ASSERT_TRUE(game.runUntil([&] { return screen()->isBuilt(); }, cap));
    builtAt = game.nowMs();
    ASSERT_TRUE(isShown("finalGameScreen"));
  }

  void expectPlayAgainLeadsToTheIntro() {
    const std::size_t clicksBefore = game.clicks.size();
    game.tapDesign(FinalGameScreen::PLAY_AGAIN_X, FinalGameScreen::PLAY_AGAIN_Y);
    EXPECT_EQ(game.screenModel("finalGameScreen")->state(), ScreenState::Hide);
    EXPECT_FALSE(screen()->isBuilt());
    // The screen's click and the screen flow's as it routes the movie.
    EXPECT_EQ(std::vector<std::string>(game.clicks.begin() + static_cast<std::ptrdiff_t>(clicksBefore), game.clicks.end()),
              (std::vector<std::string>{"click", "click"}));
    EXPECT_TRUE(LocationsDataController::locationStates().completedLocations.empty());
    EXPECT_EQ(LocationsDataController::locationStates().uncompletedLocations.size(), AnimalTable::rows().size());
    ASSERT_TRUE(game.runUntil(
        [&] { return game.view<ScreenBase>("introMovieScreen")->isBuilt() && game.isOverlayGone(); },
        game.loadFrameCap()));
    EXPECT_TRUE(isShown("introMovieScreen"));
  }
};

}  // namespace

TEST_F(FinalScreen, PlayAgainDropsThePlayThroughAndStartsTheIntroWithTwoClicks) {
  reachFinalScreen();
  ASSERT_TRUE(game.runUntilOverlayGone());
  EXPECT_EQ(screen()->elements()->playAgainButton->label()->text(), "PLAY\nAGAIN");
  expectPlayAgainLeadsToTheIntro();
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(dialog(), nullptr);  // offline: no prompt
}

TEST_F(FinalScreen, TheSparkleShowsOverPlayAgainAsTheScreenFadesInAndEvery4000Ms) {
  reachFinalScreen();
  const auto& hint = *screen()->elements()->helpParticles;
  ASSERT_EQ(hint.spot(), screen()->hintSpot());
  const engine::Point centre = design(FinalGameScreen::PLAY_AGAIN_X, FinalGameScreen::PLAY_AGAIN_Y);
  EXPECT_FLOAT_EQ(hint.helpParticles()->x(), centre.x);
  EXPECT_FLOAT_EQ(hint.helpParticles()->y(), centre.y);
  EXPECT_FLOAT_EQ(hint.helpParticles()->scaleX(), static_cast<float>(FinalGameScreen::HINT_SIZE / 512));
  EXPECT_TRUE(screen()->elements()->playAgainButton->quad()->alpha() == 0);

  // The times each fade-in starts, and the last time the hint was seen, over 13 s.
  std::vector<std::uint64_t> showsAt;
  bool wasVisible = true;  // the first fade started with the build
  showsAt.push_back(0);
  bool fadedInWithTheScreen = false;
  while (game.nowMs() < builtAt + 13000) {
    game.frame();
    const bool visible = hintAlpha() > 0;
    if (visible && screen()->alpha() < 1) fadedInWithTheScreen = true;
    if (visible && !wasVisible) showsAt.push_back(game.nowMs() - builtAt);
    wasVisible = visible;
    const std::uint64_t sinceShow = game.nowMs() - builtAt - showsAt.back();
    if (sinceShow > 3200 && sinceShow < 3900) { EXPECT_EQ(hintAlpha(), 0) << "gone 600 ms after 2500 ms"; }
  }
  EXPECT_TRUE(fadedInWithTheScreen);
  ASSERT_EQ(showsAt.size(), 4u);
  for (std::size_t i = 1; i < showsAt.size(); ++i) {
    EXPECT_GE(showsAt[i], 4000 * i);
    EXPECT_LE(showsAt[i], 4000 * i + 2 * support::GameLaunch::FRAME_MS);
  }
}

TEST_F(FinalScreen, WithVisualCluesOffNoSparkleEverShowsAndPlayAgainStillWorks) {
  visualClues = false;
  reachFinalScreen();
  while (game.nowMs() < builtAt + 9000) {
    game.runMsInFramesOf(100, 50);
    ASSERT_EQ(hintAlpha(), 0);
  }
  expectPlayAgainLeadsToTheIntro();
}

TEST_F(FinalScreen, OnlineTheRateDialogComesOverTheScreenAndEachButtonAnswers) {
  struct Case {
    const char* button;
    const char* state;
    bool opensStore;
  };
  for (const Case& c : {Case{"rate", "rated", true}, Case{"later", "later", false}, Case{"decline", "declined", false}}) {
    SCOPED_TRACE(c.button);
    opener->opened.clear();
    std::filesystem::remove(game.storagePath() / "save/ratingData.xml");  // each case a first prompt
    online = true;
    reachFinalScreen();
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title()->text(), "Enjoying the game?");
    EXPECT_EQ(dialog()->message()->text(), "Please take a moment to rate it. Thanks for your support!");
    EXPECT_EQ(dialog()->rateButton()->label()->text(), "RATE");
    EXPECT_EQ(dialog()->laterButton()->label()->text(), "REMIND ME LATER");
    EXPECT_EQ(dialog()->declineButton()->label()->text(), "NO, THANKS");
    EXPECT_EQ(ratingRecord()["lastPromptDate"], date);

    // The dialog takes the touches meant for play again.
    game.tapDesign(FinalGameScreen::PLAY_AGAIN_X, FinalGameScreen::PLAY_AGAIN_Y);
    EXPECT_TRUE(isShown("finalGameScreen"));

    date += 60;
    TexturedButton* button = std::string(c.button) == "rate"    ? dialog()->rateButton()
                             : std::string(c.button) == "later" ? dialog()->laterButton()
                                                                : dialog()->declineButton();
    game.tap(support::centreOf(*button));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(ratingRecord()["state"], c.state);
    EXPECT_EQ(opener->opened, c.opensStore ? std::vector<std::string>{GameConfig::storeAddress()} : std::vector<std::string>{});
    if (std::string(c.state) == "later") { EXPECT_EQ(ratingRecord()["lastPromptDate"], date); }
    EXPECT_TRUE(isShown("finalGameScreen"));
    game.runFrames(2);
    expectPlayAgainLeadsToTheIntro();
  }
}

TEST_F(FinalScreen, OfflineNoEventIsCountedAndNoDialogComes) {
  reachFinalScreen();
  ASSERT_TRUE(game.runUntilOverlayGone());
  game.runMs(1000);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(ratingRecord()["significantEvents"], 0);
  EXPECT_EQ(ratingRecord()["launches"], 1);
}

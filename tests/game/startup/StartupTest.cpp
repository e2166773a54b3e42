#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/GameLaunch.h"
#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "game/App.h"
#include "game/GameGlobs.h"
#include "game/MainPreloader.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"
#include "game/core/GameCore.h"
#include "game/core/VoiceCheck.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/core/AppView.h"
#include "game/view/core/GameView.h"
#include "game/view/core/RateDialogLayer.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/view/screens/templates/ScreenBase.h"

using namespace game;

namespace {

// The real start-up chain, headless, on a manual clock.
struct Startup : ::testing::Test {
  support::GameLaunch game;
  void launch(int width, int height) { game.launch(width, height); }
  GameView* root() { return game.root(); }
  template <class Condition>
  bool runUntil(Condition condition, int maxFrames = 3000) {
    return game.runUntil(condition, maxFrames);
  }
  bool viewsBuilt() { return game.viewsBuilt(); }
};

}  // namespace

TEST_F(Startup, ReachesTheMainMenuWithEveryViewInItsStackingOrder) {
  launch(1920, 1080);
  EXPECT_EQ(game.entry().app(), nullptr);  // the configuration arrives on a later frame
  ASSERT_TRUE(runUntil([&] { return root() && root()->preloader(); }));
  EXPECT_FALSE(game.entry().isCovered());  // the black rectangle went once the preloader showed
  EXPECT_EQ(root()->childAt(0), root()->preloader());

  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  // The preloader below the 24 views, still fading; the rate dialog's layer above them all.
  ASSERT_EQ(root()->numChildren(), 26);
  const std::vector<std::string> order = {
      "mainMenuScreen",      "introMovieScreen",        "choiceAnimalsScreen",       "languageScreen",
      "finalGameScreen",     "settingsScreen",          "connectionControlScreen",   "localizationControlScreen",
      "specialThanksScreen", "sheepGameScreen",         "catGameScreen",             "dogGameScreen",
      "hamsterGameScreen",   "peckerGameScreen",        "mouseGameScreen",           "pigCowGameScreen",
      "rabbitGameScreen",    "ladybugGameScreen",       "spiderGameScreen",          "butterflyGameScreen",
      "frogGameScreen",      "fishGameScreen",          "beeGameScreen",             "preloadingScreen"};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(root()->childAt(i + 1)->name(), order[i]) << i;
  EXPECT_EQ(root()->childAt(25), root()->rateDialogLayer());
  EXPECT_EQ(game.entry().app()->gameCore()->model().getModel("mainMenuScreen")->state(), ScreenState::Show);

  game.runtime().runFrames(60, 16);  // the 0.8 s fade of the first loading screen ends
  EXPECT_EQ(root()->numChildren(), 25);
}

TEST_F(Startup, TheBuildDelayAndTheLoadingScreenFadeStandStillWhileDeactivated) {
  launch(1280, 720);
  ASSERT_TRUE(runUntil([&] { return root() && root()->preloader() && GameGlobs::assets() &&
                                    GameGlobs::assets()->getObject("catData") != nullptr; }));
  // Main assets are in: the 0.15 s wait runs. Deactivate inside it.
  game.entry().onDeactivate();
  game.runtime().runFrames(100, 16);
  EXPECT_FALSE(viewsBuilt());
  game.entry().onActivate();
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }, game.loadFrameCap()));

  // Deactivate inside the 0.8 s fade of the first loading screen: it stands still.
  game.runtime().runFrames(10, 16);
  const float alpha = root()->preloader()->alpha();
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  game.entry().onDeactivate();
  game.runtime().runFrames(100, 16);
  EXPECT_FLOAT_EQ(root()->preloader()->alpha(), alpha);
  game.entry().onActivate();
  game.runtime().runFrames(60, 16);
  EXPECT_EQ(root()->preloader(), nullptr);
}

TEST_F(Startup, LayoutFollowsTheDrawingArea) {
  struct Case {
    int w, h;
    double scale, marginLeft, marginTop;
  } cases[] = {{1920, 1080, 1, 0, 0}, {1280, 720, 1.5, 0, 0}, {1600, 720, 1.2, 0, -90}, {1280, 960, 1.125, -213.333, 0}};
  for (const Case& c : cases) {
    launch(c.w, c.h);
    ASSERT_TRUE(runUntil([&] { return game.entry().app() != nullptr; }));
    EXPECT_NEAR(GameGlobs::scale(), c.scale, 1e-9);
    EXPECT_NEAR(GameGlobs::marginLeft(), c.marginLeft, 1e-3);
    EXPECT_NEAR(GameGlobs::marginTop(), c.marginTop, 1e-3);
    game.shutDown();
  }
}

TEST_F(Startup, WithoutAConnectionTheConnectionNoticeCoversTheMainMenu) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  // No versions file yet and the probe answers false.
  EXPECT_EQ(game.entry().app()->gameCore()->model().getModel("connectionControlScreen")->state(), ScreenState::Show);
  // The notice builds from what is loaded: the main menu's own set stays in the store.
  ASSERT_TRUE(runUntil([&] { return static_cast<ScreenBase*>(root()->view("mainMenuScreen"))->isBuilt(); }));
  game.runtime().runFrames(10, 16);
  EXPECT_NE(GameGlobs::assets()->getTexture("mainMenuBG"), nullptr);
}

TEST_F(Startup, EveryGuiEventTypeShowsItsModelAndTheFourMenuTypesClick) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  Model& model = game.entry().app()->gameCore()->model();
  engine::DisplayObject* sender = root()->view("settingsScreen");  // any view: the event bubbles up
  // GameCore sounds the click of the main menu's four buttons.
  const std::set<std::string> clicking = {"btnPlay", "btnLanguage", "btnSettings", "btnThanks"};
  for (const ScreenRoute& route : model.routes()) {
    if (route.modelKey == "preloadingScreen") continue;  // the overlay shows itself and relays: its own tests cover it
    game.clicks.clear();
    const ScreenData data{.nextState = "marker " + route.eventType};
    sender->dispatchEventWith("guiEvent", true, GuiEvent{route.eventType, data});
    ScreenModel* target = model.getModel(route.modelKey);
    EXPECT_EQ(target->state(), ScreenState::Show) << route.eventType;
    EXPECT_EQ(target->data().action, ScreenAction::Show) << route.eventType;
    EXPECT_EQ(target->data().nextState, data.nextState) << "the record's data travels: " << route.eventType;
    EXPECT_EQ(game.clicks.size(), clicking.count(route.eventType)) << route.eventType;
  }
  EXPECT_EQ(model.routes().size(), 24u);

  // No data: the show's data is empty but for the action. An unknown type is ignored, and so
  // is a gui event without its record.
  sender->dispatchEventWith("guiEvent", true, GuiEvent{"mainMenu", {}});
  const ScreenData& menuData = model.getModel("mainMenuScreen")->data();
  EXPECT_EQ(menuData.action, ScreenAction::Show);
  EXPECT_TRUE(menuData.nextState.empty());
  EXPECT_FALSE(menuData.onPreloadingCompleted);
  EXPECT_FALSE(menuData.isShowImmediately);
  game.clicks.clear();
  sender->dispatchEventWith("guiEvent", true, GuiEvent{"btnNowhere", {}});
  sender->dispatchEventWith("guiEvent", true);
  EXPECT_TRUE(game.clicks.empty());
}

TEST_F(Startup, TheOverlayLocksTouchesFromItsShowToTheEndOfItsFade) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  game.runtime().runFrames(60, 16);  // the construction fade of the overlay is over
  ASSERT_FALSE(GameGlobs::isAllTouchEventsDisabled());
  engine::DisplayObject* overlay = root()->view("preloadingScreen");
  ScreenModel* settings = game.entry().app()->gameCore()->model().getModel("settingsScreen");

  root()->view("mainMenuScreen")->dispatchEventWith("guiEvent", true,
                                                    GuiEvent{"preloadingScreen", {.nextState = "btnSettings"}});
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());  // at once, in the same frame
  EXPECT_TRUE(overlay->visible());
  EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
  EXPECT_EQ(settings->state(), ScreenState::Show);  // the next screen was asked for within the show

  // The settings screen loads, builds and hands back: the fade-out starts. Deactivate
  // halfway: the fade and the lock stand still.
  ASSERT_TRUE(runUntil([&] { return overlay->alpha() < 1.0f; }, 200));
  game.runtime().runFrames(20, 16);
  game.entry().onDeactivate();
  const float alpha = overlay->alpha();
  game.runtime().runFrames(200, 16);
  EXPECT_FLOAT_EQ(overlay->alpha(), alpha);
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());
  game.entry().onActivate();
  game.runtime().runFrames(60, 16);
  EXPECT_FALSE(overlay->visible());
  EXPECT_FALSE(GameGlobs::isAllTouchEventsDisabled());
}

TEST_F(Startup, AShowDuringTheOverlaysFadeOutKeepsTouchesLocked) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  game.runtime().runFrames(60, 16);
  engine::DisplayObject* overlay = root()->view("preloadingScreen");
  // No nextState: shows and starts fading out at once.
  root()->view("mainMenuScreen")->dispatchEventWith("guiEvent", true, GuiEvent{"preloadingScreen", {}});
  game.runtime().runFrames(10, 16);
  ASSERT_LT(overlay->alpha(), 1.0f);
  // A timeout of the screen behind sends another change while the fade runs.
  ScreenModel* overlayModel = game.entry().app()->gameCore()->model().getModel("preloadingScreen");
  // To a screen that never hands back.
  overlayModel->setData({.action = ScreenAction::Show, .nextState = "btnNowhere"});
  overlayModel->update();
  game.runtime().runFrames(120, 16);
  EXPECT_TRUE(overlay->visible());
  EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());
}

TEST_F(Startup, EachMainMenuButtonLeadsThroughTheOverlayWithOneClick) {
  struct Case {
    engine::Point designCentre;
    const char* modelKey;
  } cases[] = {{{610, 560}, "introMovieScreen"},
               {{1460, 434}, "languageScreen"},
               {{1310, 970}, "settingsScreen"},
               {{980, 988}, "specialThanksScreen"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(game.launchToMainMenu(1280, 960));  // the overlay's first fade is over: touches are free
    Model& model = game.model();
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));  // the menu music loops

    game.clicks.clear();
    game.tapDesign(c.designCentre.x, c.designCentre.y);
    EXPECT_EQ(game.clicks, std::vector<std::string>{"click"}) << c.modelKey;
    EXPECT_EQ(model.getModel("mainMenuScreen")->state(), ScreenState::Hide) << c.modelKey;
    EXPECT_EQ(model.getModel("preloadingScreen")->state(), ScreenState::Show) << c.modelKey;
    EXPECT_EQ(model.getModel(c.modelKey)->state(), ScreenState::Show) << c.modelKey;
    EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled()) << c.modelKey;
    game.shutDown();
  }
}

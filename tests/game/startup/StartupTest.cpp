#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../GameTestSupport.h"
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
#include "game/core/processors/SoundProcessor.h"
#include "game/view/screens/templates/ScreenBase.h"

using namespace game;

namespace {

// The real start-up chain, headless, on a manual clock. Asset loading runs on real worker
// threads, so waits poll frame by frame with a generous cap.
struct Startup : ::testing::Test {
  support::TempFolder storage;
  std::shared_ptr<engine::ManualTimeSource> clock = std::make_shared<engine::ManualTimeSource>(0);
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<PellowinMobileAndroidRelease> entry;
  std::vector<std::string> clicks;

  void launch(int width, int height) {
    support::resetServices(storage.path());
    AppBuilder::reset();
    VoiceCheck::reset();
    engine::RuntimeOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.timeSource = clock;
    options.installedDirectory = support::installedDirectory();
    options.storageDirectory = storage.path();
    runtime = std::make_unique<engine::Runtime>(options);
    entry = std::make_unique<PellowinMobileAndroidRelease>(*runtime, std::make_shared<PreloaderLogo>("http://127.0.0.1:9/"));
    VoiceCheck::hooks().playSound = [this](const std::string& name) { clicks.push_back(name); };
  }
  void TearDown() override {
    entry.reset();
    runtime.reset();
    GameGlobs::reset();
  }
  GameView* root() { return entry->app() ? entry->app()->gameCore()->appView()->root() : nullptr; }
  // Runs 16 ms frames until the condition holds (false after the cap).
  template <class Condition>
  bool runUntil(Condition condition, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      runtime->runFrames(1, 16);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return condition();
  }
  bool viewsBuilt() { return root() && root()->view("preloadingScreen") != nullptr; }
};

}  // namespace

TEST_F(Startup, ReachesTheMainMenuWithEveryViewInItsStackingOrder) {
  launch(1920, 1080);
  EXPECT_EQ(entry->app(), nullptr);  // the configuration arrives on a later frame
  ASSERT_TRUE(runUntil([&] { return root() && root()->preloader(); }));
  EXPECT_FALSE(entry->isCovered());  // the black rectangle went once the preloader showed
  EXPECT_EQ(root()->childAt(0), root()->preloader());

  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  ASSERT_EQ(root()->numChildren(), 25);  // the preloader below the 24 views, still fading
  const auto& order = GameViewTemplate::stackingOrder();
  for (int i = 0; i < 24; ++i) EXPECT_EQ(root()->childAt(i + 1)->name(), order[i]) << i;
  EXPECT_EQ(order.back(), "preloadingScreen");
  EXPECT_EQ(entry->app()->gameCore()->model().getModel("mainMenuScreen")->state(), "show");

  runtime->runFrames(60, 16);  // the 0.8 s fade of the first loading screen ends
  EXPECT_EQ(root()->numChildren(), 24);
}

TEST_F(Startup, TheBuildDelayAndTheLoadingScreenFadeStandStillWhileDeactivated) {
  launch(1280, 720);
  ASSERT_TRUE(runUntil([&] { return root() && root()->preloader() && GameGlobs::assets() &&
                                    GameGlobs::assets()->getObject("catData") != nullptr; }));
  // Main assets are in: the 0.15 s wait runs. Deactivate inside it.
  entry->onDeactivate();
  runtime->runFrames(100, 16);
  EXPECT_FALSE(viewsBuilt());
  entry->onActivate();
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }, 40));

  // Deactivate inside the 0.8 s fade of the first loading screen: it stands still.
  runtime->runFrames(10, 16);
  const float alpha = root()->preloader()->alpha();
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  entry->onDeactivate();
  runtime->runFrames(100, 16);
  EXPECT_FLOAT_EQ(root()->preloader()->alpha(), alpha);
  entry->onActivate();
  runtime->runFrames(60, 16);
  EXPECT_EQ(root()->preloader(), nullptr);
}

TEST_F(Startup, LayoutFollowsTheDrawingArea) {
  struct Case {
    int w, h;
    double scale, marginLeft, marginTop;
  } cases[] = {{1920, 1080, 1, 0, 0}, {1280, 720, 1.5, 0, 0}, {1600, 720, 1.2, 0, -90}, {1280, 960, 1.125, -213.333, 0}};
  for (const Case& c : cases) {
    launch(c.w, c.h);
    ASSERT_TRUE(runUntil([&] { return entry->app() != nullptr; }));
    EXPECT_NEAR(GameGlobs::scale(), c.scale, 1e-9);
    EXPECT_NEAR(GameGlobs::marginLeft(), c.marginLeft, 1e-3);
    EXPECT_NEAR(GameGlobs::marginTop(), c.marginTop, 1e-3);
    TearDown();
  }
}

TEST_F(Startup, WithoutAConnectionTheConnectionNoticeCoversTheMainMenu) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  // No versions file yet and the probe answers false.
  EXPECT_EQ(entry->app()->gameCore()->model().getModel("connectionControlScreen")->state(), "show");
  // The notice builds from what is loaded: the main menu's own set stays in the store.
  ASSERT_TRUE(runUntil([&] { return static_cast<ScreenBase*>(root()->view("mainMenuScreen"))->isBuilt(); }));
  runtime->runFrames(10, 16);
  EXPECT_NE(GameGlobs::assets()->getTexture("mainMenuBG"), nullptr);
}

namespace {
Value guiPayload(const std::string& type, const Value& data) {
  Value record = Value::object();
  record.set("type", type);
  if (!data.isNull()) record.set("data", data);
  Value payload = Value::object();
  payload.set("eventData", record);
  return payload;
}
}  // namespace

TEST_F(Startup, EveryGuiEventTypeShowsItsModelAndTheFourMenuTypesClick) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  Model& model = entry->app()->gameCore()->model();
  engine::DisplayObject* sender = root()->view("settingsScreen");  // any view: the event bubbles up
  for (const Model::Route& route : Model::routes()) {
    if (route.modelKey == "preloadingScreen") continue;  // the overlay is a screen of its own issue
    clicks.clear();
    Value data = Value::object();
    data.set("marker", route.eventType);
    sender->dispatchEventWith("guiEvent", true, guiPayload(route.eventType, data));
    ScreenModel* target = model.getModel(route.modelKey);
    EXPECT_EQ(target->state(), "show") << route.eventType;
    EXPECT_EQ(target->data().get("action").asString(), "show") << route.eventType;
    EXPECT_TRUE(target->data().sameAs(data)) << "the very record travels: " << route.eventType;
    EXPECT_EQ(clicks.size(), route.playsClick ? 1u : 0u) << route.eventType;
  }
  EXPECT_EQ(Model::routes().size(), 24u);

  // No data: a new record with only the action. An unknown type is ignored.
  sender->dispatchEventWith("guiEvent", true, guiPayload("mainMenu", Value()));
  EXPECT_EQ(model.getModel("mainMenuScreen")->data().size(), 1u);
  clicks.clear();
  sender->dispatchEventWith("guiEvent", true, guiPayload("btnNowhere", Value::object()));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Startup, TheOverlayLocksTouchesFromItsShowToTheEndOfItsFade) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  runtime->runFrames(60, 16);  // the construction fade of the overlay is over
  ASSERT_FALSE(GameGlobs::isAllTouchEventsDisabled());
  engine::DisplayObject* overlay = root()->view("preloadingScreen");
  ScreenModel* settings = entry->app()->gameCore()->model().getModel("settingsScreen");

  Value data = Value::object();
  data.set("nextState", "btnSettings");
  root()->view("mainMenuScreen")->dispatchEventWith("guiEvent", true, guiPayload("preloadingScreen", data));
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());  // at once, in the same frame
  EXPECT_TRUE(overlay->visible());
  EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
  EXPECT_EQ(settings->state(), "show");  // the next screen was asked for within the show

  // The settings screen loads, builds and hands back: the fade-out starts. Deactivate
  // halfway: the fade and the lock stand still.
  ASSERT_TRUE(runUntil([&] { return overlay->alpha() < 1.0f; }, 200));
  runtime->runFrames(20, 16);
  entry->onDeactivate();
  const float alpha = overlay->alpha();
  runtime->runFrames(200, 16);
  EXPECT_FLOAT_EQ(overlay->alpha(), alpha);
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());
  entry->onActivate();
  runtime->runFrames(60, 16);
  EXPECT_FALSE(overlay->visible());
  EXPECT_FALSE(GameGlobs::isAllTouchEventsDisabled());
}

TEST_F(Startup, AShowDuringTheOverlaysFadeOutKeepsTouchesLocked) {
  launch(1920, 1080);
  ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
  runtime->runFrames(60, 16);
  engine::DisplayObject* overlay = root()->view("preloadingScreen");
  Value first = Value::object();  // no nextState: shows and starts fading out at once
  root()->view("mainMenuScreen")->dispatchEventWith("guiEvent", true, guiPayload("preloadingScreen", first));
  runtime->runFrames(10, 16);
  ASSERT_LT(overlay->alpha(), 1.0f);
  // A timeout of the screen behind sends another change while the fade runs.
  ScreenModel* overlayModel = entry->app()->gameCore()->model().getModel("preloadingScreen");
  overlayModel->setData(Value::object());
  overlayModel->data().set("action", "show");
  overlayModel->data().set("nextState", "btnNowhere");  // a screen that never hands back
  overlayModel->update();
  runtime->runFrames(120, 16);
  EXPECT_TRUE(overlay->visible());
  EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
  EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled());
}

namespace {
// A tap at a stage point: down in one frame, up in the next.
void tap(engine::Runtime& runtime, engine::Point p) {
  runtime.engine()->touches().began(7, p);
  runtime.runFrames(1, 16);
  runtime.engine()->touches().ended(7, p);
  runtime.runFrames(1, 16);
}
}  // namespace

TEST_F(Startup, EachMainMenuButtonLeadsThroughTheOverlayWithOneClick) {
  struct Case {
    engine::Point designCentre;
    const char* modelKey;
  } cases[] = {{{610, 560}, "introMovieScreen"},
               {{1460, 434}, "languageScreen"},
               {{1310, 970}, "settingsScreen"},
               {{980, 988}, "specialThanksScreen"}};
  for (const Case& c : cases) {
    launch(1280, 960);
    ASSERT_TRUE(runUntil([&] { return viewsBuilt(); }));
    Model& model = entry->app()->gameCore()->model();
    model.getModel("connectionControlScreen")->setState("idle");
    ASSERT_TRUE(runUntil([&] { return static_cast<ScreenBase*>(root()->view("mainMenuScreen"))->isBuilt(); }));
    runtime->runFrames(60, 16);  // the overlay's construction fade is over: touches are free
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));  // the menu music loops

    clicks.clear();
    const double scale = GameGlobs::scale();
    tap(*runtime, {static_cast<float>(c.designCentre.x / scale + GameGlobs::marginLeft()),
                   static_cast<float>(c.designCentre.y / scale + GameGlobs::marginTop())});
    EXPECT_EQ(clicks, std::vector<std::string>{"click"}) << c.modelKey;
    EXPECT_EQ(model.getModel("mainMenuScreen")->state(), "hide") << c.modelKey;
    EXPECT_EQ(model.getModel("preloadingScreen")->state(), "show") << c.modelKey;
    EXPECT_EQ(model.getModel(c.modelKey)->state(), "show") << c.modelKey;
    EXPECT_TRUE(GameGlobs::isAllTouchEventsDisabled()) << c.modelKey;
    TearDown();
  }
}

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Design.h"
#include "game/view/core/GameView.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/ConnectionControlScreen.h"
#include "game/view/screens/LocalizationControlScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

const char* const NOTICES[] = {GameConst::CONNECTION_CONTROL_SCREEN, GameConst::LOCALIZATION_CONTROL_SCREEN};

// What a screen beneath a notice must still be once the notice has gone: the same elements,
// shown the same way.
struct ScreenSnapshot {
  std::vector<engine::DisplayObject*> children;
  bool visible = false;
  float alpha = 0;
  bool built = false;
  ScreenState modelState = ScreenState::Idle;

  bool operator==(const ScreenSnapshot&) const = default;
};

void PrintTo(const ScreenSnapshot& s, std::ostream* os) {
  *os << s.children.size() << " children, visible " << s.visible << ", alpha " << s.alpha << ", built " << s.built
      << ", model " << s.modelState;
}

struct Notices : ::testing::Test {
  support::GameLaunch game;

  NoticeScreen* notice(const std::string& key) { return game.view<NoticeScreen>(key); }
  engine::Container* view(const std::string& key) { return game.view<engine::Container>(key); }

  ScreenSnapshot stateOf(const std::string& key) {
    ScreenSnapshot s;
    auto* screen = game.view<ScreenBase>(key);
    for (int i = 0; i < screen->numChildren(); ++i) s.children.push_back(screen->childAt(i));
    s.visible = screen->visible();
    s.alpha = screen->alpha();
    s.built = screen->isBuilt();
    s.modelState = game.screenModel(key)->state();
    return s;
  }
  // The caller sends the notice's type with no data and stays shown, as the voice checks do.
  void callUp(const std::string& noticeKey, const std::string& callerKey) {
    support::sendGuiEvent(game, callerKey, noticeKey);
  }
  void expectClosed(const std::string& key) {
    EXPECT_EQ(notice(key)->elements(), nullptr);
    EXPECT_FALSE(notice(key)->isBuilt());
    EXPECT_EQ(notice(key)->numChildren(), 0);
    EXPECT_FALSE(notice(key)->visible());
    EXPECT_EQ(game.screenModel(key)->state(), ScreenState::Hide);
  }
};

// A screen that calls a notice up, and a tap that leads on from it once the notice has gone.
struct Caller {
  const char* key;
  std::function<void(support::GameLaunch&)> reach;
  std::function<engine::Point(support::GameLaunch&)> leadingTap;
  const char* nextState;
};

}  // namespace

TEST_F(Notices, EachNoticeCoversItsCallerAtOnceTakesEveryTapAndLeavesTheCallerAsItWas) {
  const Caller callers[] = {
      {"mainMenuScreen", [](support::GameLaunch&) {},
       [](support::GameLaunch&) { return design(610, 560); }, GameConst::BTN_PLAY},
      {"choiceAnimalsScreen",
       [](support::GameLaunch& g) {
         support::leaveThroughOverlay(g, "mainMenuScreen", GameConst::CHOICE_ANIMALS_SCREEN);
         ASSERT_TRUE(g.runUntilOverlayGone());
       },
       [](support::GameLaunch& g) {
         return support::centreOf(*g.view<ChoiceAnimalsScreen>("choiceAnimalsScreen")->elements()->backButton);
       },
       GameConst::MAIN_MENU},
  };
  for (const Caller& caller : callers) {
    SCOPED_TRACE(caller.key);
    ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
    caller.reach(game);
    game.runMs(1000);  // the caller's own fade-in is over
    ASSERT_TRUE(game.view<ScreenBase>(caller.key)->isBuilt());
    const ScreenSnapshot before = stateOf(caller.key);
    const engine::Point leading = caller.leadingTap(game);
    // The close button's picture, the caller's own button, a far corner.
    const engine::Point taps[] = {design(1390, 224), leading, {3, static_cast<float>(GameGlobs::containerHeight() - 3)}};

    for (const char* key : NOTICES) {
      for (const engine::Point& tap : taps) {
        SCOPED_TRACE(std::string(key) + " tapped at " + std::to_string(tap.x) + "," + std::to_string(tap.y));
        GameGlobs::setIsVoiceHelpsEnabled(true);
        game.clicks.clear();
        callUp(key, caller.key);
        // Built in the same frame, at full opacity, above the caller, and voice prompts are off.
        ASSERT_NE(notice(key)->elements(), nullptr);
        EXPECT_TRUE(notice(key)->visible());
        EXPECT_FLOAT_EQ(notice(key)->alpha(), 1.0f);
        EXPECT_GT(game.root()->childIndex(notice(key)), game.root()->childIndex(view(caller.key)));
        EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
        EXPECT_EQ(stateOf(caller.key), before);

        game.tap(tap);
        expectClosed(key);
        EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
        EXPECT_EQ(stateOf(caller.key), before);  // the tap never reached it
        EXPECT_NE(game.screenModel(GameConst::PRELOADING_SCREEN)->state(), ScreenState::Show);  // nothing was sent
        EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());  // they stay off until switched on again
      }
    }
    // The caller kept its assets and its listeners: its own button leads on.
    if (std::string(caller.key) == "mainMenuScreen") {
      EXPECT_NE(GameGlobs::assets()->getTexture("mainMenuBG"), nullptr);
    }
    game.tap(leading);
    EXPECT_EQ(game.screenModel(caller.key)->state(), ScreenState::Hide);
    EXPECT_EQ(support::overlayNextState(game), caller.nextState);
    game.shutDown();
  }
}

TEST_F(Notices, AShowWhileTheNoticeIsShownChangesNothing) {
  ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
  for (const char* key : NOTICES) {
    SCOPED_TRACE(key);
    callUp(key, "mainMenuScreen");
    const ScreenSnapshot first = stateOf(key);
    const bool hasTitle = key == std::string(GameConst::CONNECTION_CONTROL_SCREEN);
    ASSERT_EQ(first.children.size(), hasTitle ? 6u : 5u);
    const NoticeScreen::Elements* elements = notice(key)->elements();
    game.frame();

    callUp(key, "mainMenuScreen");
    EXPECT_EQ(notice(key)->elements(), elements);
    EXPECT_EQ(stateOf(key), first);  // no second set of elements over the first
    // A repeat show that brings a hand-back still gets its call, so nothing waits on it.
    int handedBack = 0;
    const ScreenData data{.onPreloadingCompleted = [&] { ++handedBack; }};
    support::sendGuiEvent(game, "mainMenuScreen", key, data);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(stateOf(key), first);

    // One tap closes it for good; the next reaches the menu again.
    game.clicks.clear();
    game.tapDesign(610, 560);
    expectClosed(key);
    EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
    EXPECT_EQ(game.screenModel("mainMenuScreen")->state(), ScreenState::Show);
  }
  game.tapDesign(610, 560);
  EXPECT_EQ(support::overlayNextState(game), GameConst::BTN_PLAY);
}

TEST_F(Notices, TextsFontsAndPlacesFollowTheLanguageAndTheCrop) {
  struct Case {
    const char* lang;
    int width, height;
  } cases[] = {{"en", 1920, 1080}, {"ja", 1280, 960}, {"ar", 1600, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    ASSERT_TRUE(game.launchToMainMenu(c.width, c.height, false));
    TextProcessor::setCurrentLang(c.lang);
    const double scale = GameGlobs::scale();
    const auto designY = [](double y) { return design(0, y).y; };
    callUp(GameConst::CONNECTION_CONTROL_SCREEN, "mainMenuScreen");
    callUp(GameConst::LOCALIZATION_CONTROL_SCREEN, "mainMenuScreen");
    const auto& connection = *notice(GameConst::CONNECTION_CONTROL_SCREEN)->elements();
    const auto& voice = *notice(GameConst::LOCALIZATION_CONTROL_SCREEN)->elements();

    for (const NoticeScreen::Elements* e : {&connection, &voice}) {
      const engine::Rect quad = e->quad->bounds(nullptr);
      EXPECT_FLOAT_EQ(e->quad->alpha(), 0.6f);
      EXPECT_EQ(e->quad->color(), 0x000000u);
      EXPECT_NEAR(quad.x, 0, 0.01);
      EXPECT_NEAR(quad.width, GameGlobs::containerWidth(), 0.01);
      EXPECT_NEAR(quad.height, GameGlobs::containerHeight(), 0.01);
      const engine::Point panel = support::centreOf(*e->back);
      EXPECT_NEAR(panel.x, screenCentre().x, 0.5);
      EXPECT_NEAR(panel.y, screenCentre().y, 0.5);
      EXPECT_FALSE(e->back->touchable());
      const engine::Point close = support::centreOf(*e->closeButton);
      EXPECT_NEAR(close.x, design(1390, 224).x, 0.5);
      EXPECT_NEAR(close.y, design(1390, 224).y, 0.5);
      const engine::Rect area = e->fullCloseButton->bounds(nullptr);
      EXPECT_NEAR(area.x, 0, 0.01);
      EXPECT_NEAR(area.y, 0, 0.01);
      EXPECT_NEAR(area.width, GameGlobs::containerWidth(), 0.01);
      EXPECT_NEAR(area.height, GameGlobs::containerHeight(), 0.01);
      EXPECT_FALSE(e->expression->touchable());
      EXPECT_EQ(e->expression->format().size, static_cast<int>(50 / scale));
      EXPECT_EQ(e->expression->format().color, 0xFF0000u);
      EXPECT_FLOAT_EQ(e->expression->format().leading, 20.0f);
      EXPECT_NEAR(e->expression->boxWidth(), 700 / scale, 0.01);
      EXPECT_FALSE(e->expression->autoScale());  // the message texts do not shrink
    }

    // The connection notice: title and message in the language's font; the title shrinks to fit.
    ASSERT_NE(connection.title, nullptr);
    EXPECT_EQ(connection.title->text(), TextProcessor::text("oops"));
    EXPECT_FALSE(connection.title->text().empty());
    EXPECT_EQ(connection.title->format().font, GameConfig::fontNameFor(c.lang));
    EXPECT_EQ(connection.title->format().size, static_cast<int>(100 / scale));
    EXPECT_TRUE(connection.title->autoScale());
    EXPECT_NEAR(connection.title->bounds(nullptr).y, designY(240), 0.5);
    EXPECT_NEAR(support::centreOf(*connection.title).x, screenCentre().x, 0.5);
    EXPECT_EQ(connection.expression->text(), TextProcessor::text("no_connection"));
    EXPECT_EQ(connection.expression->format().font, GameConfig::fontNameFor(c.lang));
    EXPECT_NEAR(support::centreOf(*connection.expression).y, designY(590), 0.5);

    // The voice-prompt notice: no title, its message in the default font, its top at y 240.
    EXPECT_EQ(voice.title, nullptr);
    EXPECT_EQ(voice.expression->text(), TextProcessor::text("no_voice_over"));
    EXPECT_EQ(voice.expression->format().font, GameConfig::DEFAULT_FONT_NAME);
    EXPECT_NEAR(voice.expression->bounds(nullptr).y, designY(240), 0.5);
    EXPECT_NEAR(support::centreOf(*voice.expression).x, screenCentre().x, 0.5);

    // The voice-prompt notice lies above the connection notice: the first tap closes it alone.
    game.tap(screenCentre());
    expectClosed(GameConst::LOCALIZATION_CONTROL_SCREEN);
    EXPECT_NE(notice(GameConst::CONNECTION_CONTROL_SCREEN)->elements(), nullptr);
    game.tap(screenCentre());
    expectClosed(GameConst::CONNECTION_CONTROL_SCREEN);
    game.shutDown();
  }
}

TEST_F(Notices, AtStartUpTheConnectionNoticeComesBeforeTheMenuIsBuiltAndStaysAboveIt) {
  game.launch(1280, 720, false);
  ASSERT_TRUE(game.runUntil([&] { return game.viewsBuilt(); }, game.loadFrameCap()));
  // No voice server: the probe fails within the build's hand-over, before the menu has loaded.
  auto* menu = game.view<ScreenBase>("mainMenuScreen");
  ASSERT_NE(notice(GameConst::CONNECTION_CONTROL_SCREEN)->elements(), nullptr);
  EXPECT_FALSE(menu->isBuilt());
  EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());

  ASSERT_TRUE(game.runUntil([&] { return menu->isBuilt(); }, game.loadFrameCap()));
  ASSERT_TRUE(game.runUntilOverlayGone());
  game.runMs(1000);  // the menu's fade-in under the notice
  EXPECT_NE(notice(GameConst::CONNECTION_CONTROL_SCREEN)->elements(), nullptr);
  EXPECT_GT(game.root()->childIndex(notice(GameConst::CONNECTION_CONTROL_SCREEN)), game.root()->childIndex(menu));

  const ScreenSnapshot before = stateOf("mainMenuScreen");
  game.tapDesign(610, 560);  // on the play button: the notice takes it
  expectClosed(GameConst::CONNECTION_CONTROL_SCREEN);
  EXPECT_EQ(stateOf("mainMenuScreen"), before);
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
  game.tapDesign(610, 560);
  EXPECT_EQ(support::overlayNextState(game), GameConst::BTN_PLAY);
}

// The language screen in the real game, reached from the main menu through the overlay and
// driven with real touches: the flag grid, drags against taps, the snap-back, the change of
// language (texts, settings file, voice set, voice check with fake hooks) and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Sound.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/VoiceCheck.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Design.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/core/GameView.h"
#include "game/view/screens/LanguagesScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/core/FakeVoiceCheck.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

constexpr std::size_t EN = 0, DE = 1, FR = 2, RU = 8, AR = 9, ZH_TW = 11;

// The real game on the language screen, with the voice check's operations faked: a voice
// state per language, a voice folder or none, and a probe answered by hand.
class LanguageScreen : public ::testing::Test, public support::FakeVoiceCheck {
 protected:
  LanguageScreen() { hasFolder = true; }

  support::GameLaunch game;

  void TearDown() override { game.shutDown(); }

  // Launches at that size and opens the language screen from the main menu.
  void open(int width = 1920, int height = 1080) {
    ASSERT_TRUE(game.launchToMainMenu(width, height));
    installVoiceHooks();
    openFromMenu();
  }
  // From the main menu, through the overlay, until the screen is built and touches pass.
  void openFromMenu() {
    support::leaveThroughOverlay(game, "mainMenuScreen", GameConst::BTN_LANGUAGE);
    ASSERT_TRUE(game.runUntil([&] { return screen() && screen()->isBuilt(); }, game.loadFrameCap()));
    ASSERT_TRUE(game.runUntilOverlayGone());
    game.clicks.clear();
  }
  LanguagesScreen* screen() { return game.view<LanguagesScreen>("languageScreen"); }
  const VListLanguage& list() { return *screen()->elements()->vList; }
  engine::Container& content() { return *list().elements()->contentList; }
  TexturedButton& flag(std::size_t i) { return *list().elements()->languageButtons.at(i); }
  engine::Point flagCentre(std::size_t i) { return support::centreOf(flag(i)); }
  std::vector<bool> ticks() {
    std::vector<bool> t;
    for (const auto& f : list().elements()->languageButtons) t.push_back(f->checked());
    return t;
  }
  std::vector<bool> onlyTicked(std::size_t i) {
    std::vector<bool> t(20, false);
    t[i] = true;
    return t;
  }
  engine::TouchProcessor& touches() { return game.runtime().engine()->touches(); }
  // A single finger: down, moved through the points frame by frame, up at the last.
  void drag(engine::Point from, const std::vector<engine::Point>& through, int id = 3) {
    touches().began(id, from);
    game.frame();
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
      touches().moved(id, through[i]);
      game.frame();
    }
    const engine::Point end = through.empty() ? from : through.back();
    if (!through.empty()) {
      touches().moved(id, end);
      game.frame();
    }
    touches().ended(id, end);
    game.runtime().runFrames(1, 0);  // the release, before any snap-back moves the list
  }
  // Moved by a design offset in one step.
  void dragBy(engine::Point from, double dx, double dy) {
    drag(from, {{from.x + designLength(dx), from.y + designLength(dy)}});
  }
  std::optional<std::string> settingsFile() {
    auto json = FileProcessor::loadFromFile("save/settingsData.xml");
    if (!json) return std::nullopt;
    return json->dump();
  }
  // A voice sound in the voice set, as a loaded language leaves it.
  void loadVoiceSound(const std::string& name) {
    const auto directory = game.runtime().storageDirectory() / "testVoices";
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(support::installedDirectory() / "assets/baseSounds/click.wav", directory / (name + ".wav"));
    bool loaded = false;
    AppBuilder::voiceAssets()->enqueue("testVoices");
    AppBuilder::voiceAssets()->loadQueue([&] { loaded = true; });
    ASSERT_TRUE(game.runUntil([&] { return loaded; }));
    ASSERT_TRUE(SoundProcessor::isSound(name));
  }

};

struct Size {
  int width, height;
};

class FlagGrid : public LanguageScreen, public ::testing::WithParamInterface<Size> {};

}  // namespace

TEST_P(FlagGrid, FlagsStandInFourColumnsWithTheirBottomRightCornerOnTheGridAndEachPictureTakesATap) {
  open(GetParam().width, GetParam().height);
  const double scale = GameGlobs::scale();
  EXPECT_FLOAT_EQ(list().x(), static_cast<float>(GameGlobs::marginLeft()));
  EXPECT_FLOAT_EQ(list().y(), static_cast<float>(GameGlobs::marginTop()));
  EXPECT_FLOAT_EQ(content().y(), 0);
  EXPECT_EQ(ticks(), onlyTicked(EN));
  for (std::size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(flag(i).name(), std::to_string(i));
    EXPECT_FALSE(flag(i).touchable());
    EXPECT_NEAR(flag(i).x(), (648 + 311 * (i % 4)) / scale, 1e-3);
    EXPECT_NEAR(flag(i).y(), (376 + 298 * (i / 4)) / scale, 1e-3);
    // The picture ends at the flag's position, shifted with the design canvas.
    const engine::Rect r = flag(i).bounds(nullptr);
    const engine::Point corner = design(648 + 311 * (i % 4), 376 + 298 * (i / 4));
    EXPECT_NEAR(r.x + r.width, corner.x, 0.01);
    EXPECT_NEAR(r.y + r.height, corner.y, 0.01);
  }
  // A tap just inside the top-left and the bottom-right of a picture chooses its language.
  const engine::Rect fr = flag(FR).bounds(nullptr);
  game.tap({fr.x + 1, fr.y + 1});
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "fr");
  const engine::Rect tw = flag(ZH_TW).bounds(nullptr);
  game.tap({tw.x + tw.width - 1, tw.y + tw.height - 1});
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "zh-TW");
  EXPECT_EQ(ticks(), onlyTicked(ZH_TW));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlagGrid, ::testing::Values(Size{1920, 1080}, Size{1280, 720}, Size{1280, 960}),
                         [](const auto& paramInfo) {
                           return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
                         });

TEST_F(LanguageScreen, AReleaseUnder30DesignPxBothWaysIsATapOnTheFlagUnderTheFingerAndAnythingFurtherADrag) {
  open(1280, 720);
  struct Case {
    double dx, dy;
    bool isTap;
  } cases[] = {{29, 29, true},  {-29, -29, true}, {29, 0, true},   {30, 0, false},
               {0, 30, false},  {-30, 10, false}, {0, -30, false}, {120, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    for (std::size_t i = 0; i < 20; ++i) flag(i).setChecked(i == EN);
    TextProcessor::setCurrentLang("en");
    content().setY(0);
    game.clicks.clear();
    dragBy(flagCentre(DE), c.dx, c.dy);
    // The list followed the finger's end, at most 29 design px for a tap.
    EXPECT_NEAR(content().y(), designLength(c.dy), 0.01);
    game.runMs(150);
    EXPECT_EQ(TextProcessor::currentLang(), c.isTap ? "de" : "en");
    EXPECT_EQ(game.clicks.size(), c.isTap ? 1u : 0u);
    game.runMs(400);  // any snap-back is over
  }
}

TEST_F(LanguageScreen, ReleasedListsSnapBackIntoRangeOver300ms) {
  open();
  const float H = list().maskHeight();
  const float C = content().height();
  ASSERT_NEAR(C, designLength(4 * 298) + flag(0).height(), 0.01);
  ASSERT_GT(C, H);
  const float bottom = H - C;
  struct Case {
    const char* label;
    double dy;  // design px
    float target;
  } cases[] = {
      {"above the top", 200, 0},
      {"between the limits", -300, designLength(-300)},
      {"beyond the bottom", -700, bottom - designLength(180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    content().setY(0);
    const engine::Point from = design(100, 900);
    drag(from, {{from.x, from.y + designLength(c.dy / 2)}, {from.x, from.y + designLength(c.dy)}});
    EXPECT_NEAR(content().y(), designLength(c.dy), 0.5);  // no limit while the finger is down
    const bool moves = std::abs(c.target - designLength(c.dy)) > 0.01;
    EXPECT_EQ(list().isSnapping(), moves);
    game.runMs(150);
    if (moves) { EXPECT_GT(std::abs(content().y() - c.target), 1); }  // still gliding
    game.runMs(200);
    EXPECT_NEAR(content().y(), c.target, 0.01);
    EXPECT_FALSE(list().isSnapping());
  }
  // A finger put down on a gliding list holds it where it stands and drags it on.
  content().setY(0);
  dragBy(design(100, 900), 0, 200);
  game.runMs(100);
  ASSERT_TRUE(list().isSnapping());
  const engine::Point at = design(100, 600);
  touches().began(4, at);
  game.frame();
  EXPECT_FALSE(list().isSnapping());
  const float caught = content().y();
  touches().moved(4, {at.x, at.y - designLength(50)});
  game.runMs(400);
  EXPECT_NEAR(content().y(), caught - designLength(50), 0.01);
  touches().ended(4, {at.x, at.y - designLength(50)});
  game.runMs(400);
  EXPECT_NEAR(content().y(), caught > designLength(50) ? 0 : caught - designLength(50), 0.01);
  EXPECT_EQ(TextProcessor::currentLang(), "en");
}

TEST_F(LanguageScreen, AListShorterThanTheScreenGlidesBackToTheTopFromEitherEnd) {
  open();
  // Rows drawn closer together make a grid shorter than the screen.
  const float H = list().maskHeight();
  for (std::size_t i = 0; i < 20; ++i) flag(i).setY(flag(i).y() * 0.5f);
  ASSERT_LT(content().height(), H);
  for (double dy : {-500.0, 200.0}) {
    SCOPED_TRACE(dy);
    content().setY(0);
    dragBy(design(100, 900), 0, dy);
    game.runMs(350);
    EXPECT_NEAR(content().y(), 0, 0.01);
  }
}

TEST_F(LanguageScreen, AChangeOfLanguageSwitchesTextsSavesTheFileDropsTheVoiceSetAndRunsTheCheck) {
  open();
  loadVoiceSound("goodMorning");
  // A labelled button stands for every visible label: labels follow the language at once.
  auto labelled = std::make_shared<TexturedButton>(std::vector<engine::TexturePtr>(3, engine::Texture::empty()));
  labelled->setLabel({.textId = "play"});
  screen()->addChild(labelled);
  ASSERT_EQ(labelled->label()->text(), TextProcessor::text("play"));
  const std::string english = labelled->label()->text();

  game.tap(flagCentre(RU));
  EXPECT_EQ(TextProcessor::currentLang(), "en");  // the press lands 100 ms later
  EXPECT_EQ(ticks(), onlyTicked(EN));
  game.runMs(120);
  EXPECT_EQ(TextProcessor::currentLang(), "ru");
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
  EXPECT_EQ(ticks(), onlyTicked(RU));
  EXPECT_EQ(labelled->label()->text(), TextProcessor::text("play"));
  EXPECT_NE(labelled->label()->text(), english);
  EXPECT_EQ(settingsFile(), R"({"settings":{"language":"ru"}})");
  EXPECT_FALSE(SoundProcessor::isSound("goodMorning"));  // the old voice set is gone
  EXPECT_EQ(asked, (std::vector<std::string>{"state ru", "load ru"}));
  EXPECT_TRUE(GameGlobs::isVoiceHelpsEnabled());
  EXPECT_TRUE(screen()->isBuilt());

  // The current language's flag again: nothing at all.
  asked.clear();
  game.clicks.clear();
  game.tap(flagCentre(RU));
  game.runMs(120);
  EXPECT_EQ(TextProcessor::currentLang(), "ru");
  EXPECT_TRUE(game.clicks.empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(ticks(), onlyTicked(RU));
  labelled->removeFromParent();
}

TEST_F(LanguageScreen, TheVoiceCheckOfTheNewLanguageCallsUpTheNoticesOverTheScreen) {
  using enum VoicePromptState;
  struct Row {
    const char* label;
    std::size_t flag;  // each row changes to another language
    const char* lang;  // the flag's
    VoicePromptState state;
    bool hasFolder;
    std::optional<bool> probeAnswer;
    std::vector<std::string> asked;  // after the state query
    const char* notice;              // "" : none
    bool promptsOn;
  } rows[] = {
      {"enabled, folder", DE, "de", Enabled, true, {}, {"load"}, "", true},
      {"enabled, online", FR, "fr", Enabled, false, true, {"probe", "load"}, "", true},
      {"enabled, offline", RU, "ru", Enabled, false, false, {"probe", "flag"}, "connectionControlScreen", false},
      {"enabled, no answer", AR, "ar", Enabled, false, {}, {"probe"}, "", false},
      {"disabled", ZH_TW, "zh-TW", Disabled, true, {}, {}, "localizationControlScreen", false},
      {"undefined", EN, "en", Undefined, false, {}, {}, "connectionControlScreen", false},
  };
  open();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The notice of the row before closes on a tap, as a child closes it.
    for (const char* notice : {GameConst::CONNECTION_CONTROL_SCREEN, GameConst::LOCALIZATION_CONTROL_SCREEN}) {
      if (game.screenModel(notice)->state() != ScreenState::Show) continue;
      game.tapDesign(100, 100);
      game.runMs(120);
      ASSERT_NE(game.screenModel(notice)->state(), ScreenState::Show);
    }
    state = row.state;
    hasFolder = row.hasFolder;
    asked.clear();
    probe = nullptr;
    GameGlobs::setIsVoiceHelpsEnabled(true);
    game.tap(flagCentre(row.flag));
    game.runMs(120);
    if (row.probeAnswer) {
      ASSERT_TRUE(probe);
      probe(*row.probeAnswer);
    }
    game.frame();
    const std::string lang = row.lang;
    EXPECT_EQ(TextProcessor::currentLang(), lang);
    std::vector<std::string> expected = {"state " + lang};
    for (const std::string& step : row.asked) expected.push_back(step == "load" ? "load " + lang : step);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(GameGlobs::isVoiceHelpsEnabled(), row.promptsOn);
    for (const char* notice : {GameConst::CONNECTION_CONTROL_SCREEN, GameConst::LOCALIZATION_CONTROL_SCREEN})
      EXPECT_EQ(game.screenModel(notice)->state() == ScreenState::Show, std::string(row.notice) == notice) << notice;
    EXPECT_TRUE(screen()->isBuilt());  // the notice covers the screen, which stays
  }
}

TEST_F(LanguageScreen, AProbeAnswerAfterAnotherChangeOfLanguageDoesNothing) {
  open();
  hasFolder = false;
  game.tap(flagCentre(DE));
  game.runMs(120);
  ASSERT_TRUE(probe);
  auto first = probe;
  // Another language while the first probe is out: its answer comes too late.
  game.tap(flagCentre(FR));
  game.runMs(120);
  asked.clear();
  first(false);
  first(true);
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(game.screenModel(GameConst::CONNECTION_CONTROL_SCREEN)->state(), ScreenState::Show);
  EXPECT_EQ(TextProcessor::currentLang(), "fr");
}

// The change of language stands once the screen is gone: an answer that comes after the back
// button still downloads the new language's prompts, or flags the retry; only the notice,
// which would cover a screen that is no longer there, is left out.
TEST_F(LanguageScreen, AProbeAnswerAfterTheScreenLeftStillDownloadsOrFlagsTheRetry) {
  struct Case {
    bool online;
    std::size_t flag;
    const char* lang;
    std::vector<std::string> asked;
    bool promptsOn;
  };
  const Case cases[] = {
      {true, DE, "de", {"load de"}, true},
      {false, FR, "fr", {"flag"}, false},
  };
  open();
  hasFolder = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.online ? "online" : "offline");
    if (!screen()->isBuilt()) {
      ASSERT_NO_FATAL_FAILURE(openFromMenu());
    }
    probe = nullptr;
    game.tap(flagCentre(c.flag));
    game.runMs(120);
    ASSERT_TRUE(probe);
    auto answer = probe;
    game.tap(support::centreOf(*screen()->elements()->backButton));
    EXPECT_EQ(game.clicks.back(), "click");
    EXPECT_FALSE(screen()->isBuilt());
    EXPECT_EQ(support::overlayNextState(game), GameConst::MAIN_MENU);
    asked.clear();

    answer(c.online);

    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(GameGlobs::isVoiceHelpsEnabled(), c.promptsOn);
    EXPECT_NE(game.screenModel(GameConst::CONNECTION_CONTROL_SCREEN)->state(), ScreenState::Show);
    ASSERT_TRUE(game.runUntilOverlayGone());
    EXPECT_TRUE(game.isMainMenuBuilt());
    EXPECT_EQ(TextProcessor::currentLang(), c.lang);
  }
}

TEST_F(LanguageScreen, AFlagTappedJustBeforeTheBackButtonChangesNothingAndAHiddenListRunsNothing) {
  open();
  // A snap-back under way and a press pending when the screen goes.
  dragBy(design(100, 900), 0, 200);
  ASSERT_TRUE(list().isSnapping());
  game.tap(flagCentre(DE));
  auto oldList = screen()->elements()->vList;
  const ITouchableObject* layer = oldList->elements()->touchLayer.get();
  game.tap(support::centreOf(*screen()->elements()->backButton));
  EXPECT_FALSE(screen()->isBuilt());
  EXPECT_TRUE(oldList->isRemoved());
  EXPECT_FALSE(oldList->isSnapping());
  EXPECT_FALSE(TouchController::isTouchedObjectRegistered(layer));
  game.runMs(500);
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});  // the back button's alone
  EXPECT_TRUE(asked.empty());
  ASSERT_TRUE(game.runUntilOverlayGone());
  // Shown again: a new list at the top, the current flag ticked.
  support::leaveThroughOverlay(game, "mainMenuScreen", GameConst::BTN_LANGUAGE);
  ASSERT_TRUE(game.runUntil([&] { return screen()->isBuilt(); }, game.loadFrameCap()));
  EXPECT_NE(screen()->elements()->vList, oldList);
  EXPECT_FLOAT_EQ(content().y(), 0);
  EXPECT_EQ(ticks(), onlyTicked(EN));
}

TEST_F(LanguageScreen, TwoFlagsTappedWithin100msBothChangeInTheOrderOfTheTaps) {
  open();
  game.tap(flagCentre(AR));
  game.tap(flagCentre(ZH_TW));  // 32 ms later
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "zh-TW");
  EXPECT_EQ(asked, (std::vector<std::string>{"state ar", "load ar", "state zh-TW", "load zh-TW"}));
  EXPECT_EQ(game.clicks.size(), 2u);
  EXPECT_EQ(ticks(), onlyTicked(ZH_TW));
  EXPECT_EQ(settingsFile(), R"({"settings":{"language":"zh-TW"}})");
}

TEST_F(LanguageScreen, ASettingsFileNamingALanguageThatIsNotSelectableStartsInEnglishAndIsRewrittenAtTheNextChange) {
  for (const char* stored : {"hi", ""}) {
    SCOPED_TRACE(stored);
    FileProcessor::flush();  // the last round's save lands before this one's file is written
    const std::string text = std::string(R"({"settings":{"language":")") + stored + R"(","other":1}})";
    const std::vector<std::uint8_t> bytes = FileProcessor::frame(text);
    std::filesystem::create_directories(game.storagePath() / "save");
    std::ofstream(game.storagePath() / "save/settingsData.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    open();
    EXPECT_EQ(TextProcessor::currentLang(), "en");
    EXPECT_EQ(ticks(), onlyTicked(EN));
    EXPECT_EQ(settingsFile(), nlohmann::json::parse(text).dump());  // untouched until a change
    game.tap(flagCentre(DE));
    game.runMs(120);
    EXPECT_EQ(settingsFile(), R"({"settings":{"language":"de","other":1}})");
  }
}

TEST_F(LanguageScreen, ADragThatLeavesTheWindowMidWayMovesTheListSelectsNothingAndSnapsBack) {
  open(1280, 720);
  const engine::Point from = flagCentre(DE);
  const float outside = -designLength(400);
  drag(from, {{from.x, from.y - designLength(100)}, {from.x, outside}, {from.x + 2000, outside - 50}});
  EXPECT_NEAR(content().y(), outside - 50 - from.y, 0.5);
  game.runMs(400);
  EXPECT_NEAR(content().y(), list().maskHeight() - content().height() - designLength(180), 0.01);
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  // Back out of the window and in again, ending where it began: a tap as far as the list knows.
  content().setY(0);
  drag(from, {{from.x, -10}, {from.x, from.y}});
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "de");
}

TEST_F(LanguageScreen, TwoFingersOnTwoFlagsChooseNothingAndTheListStillWorksAfterwards) {
  open();
  const engine::Point a = flagCentre(DE), b = flagCentre(ZH_TW);
  // Both at once.
  touches().began(1, a);
  touches().began(2, b);
  game.frame();
  touches().ended(1, a);
  touches().ended(2, b);
  game.frame();
  game.runMs(400);
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  EXPECT_FLOAT_EQ(content().y(), 0);
  // One after the other, lifted in the order put down: the last finger's end is heard against
  // the first one's start, far apart, so no tap; the list settles in range.
  touches().began(1, a);
  game.frame();
  touches().began(2, b);
  game.frame();
  touches().ended(1, a);
  game.frame();
  touches().ended(2, b);
  game.frame();
  game.runMs(400);
  EXPECT_EQ(TextProcessor::currentLang(), "en");
  EXPECT_TRUE(game.clicks.empty());
  EXPECT_LE(content().y(), 0);
  EXPECT_GE(content().y(), list().maskHeight() - content().height() - designLength(180) - 0.01f);
  content().setY(0);
  game.tap(flagCentre(FR));
  game.runMs(150);
  EXPECT_EQ(TextProcessor::currentLang(), "fr");
}

// The settings screen in the real game, reached by a tap on the main menu's settings button and
// driven by real taps on its boxes; the voice-prompt state, the voice folder and the connection
// probe are fakes answered by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameGlobs.h"
#include "game/core/VoiceCheck.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Design.h"
#include "game/view/screens/MainMenuScreen.h"
#include "game/view/screens/SettingsScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"
#include "tests/support/FileContent.h"

using namespace game;
using pellowin::testing::readFile;

namespace {

constexpr const char* CONNECTION_NOTICE = "connectionControlScreen";
constexpr const char* VOICE_NOTICE = "localizationControlScreen";

struct Settings : ::testing::Test {
  support::GameLaunch game;
  // The fake voice side.
  VoicePromptState voiceState = VoicePromptState::Enabled;
  bool hasFolder = false;
  std::function<void(bool)> probe;
  std::vector<std::string> voiceCalls;
  std::vector<std::string> played;

  void SetUp() override {
    ASSERT_TRUE(game.launchToMainMenu(960, 540));
    VoiceCheck::Hooks& h = VoiceCheck::hooks();
    h.voiceSoundsForLangState = [this](const std::string&) { return voiceState; };
    h.isLocalizationSoundsInLocalStorage = [this](const std::string&) { return hasFolder; };
    h.getLocalizationSounds = [this](const std::string& lang) {
      voiceCalls.push_back(lang == TextProcessor::currentLang() ? "load" : "load " + lang);
    };
    h.isConnection = [this](std::function<void(bool)> answer) {
      voiceCalls.push_back("probe");
      probe = std::move(answer);
    };
    h.isVoiceSoundsUpdateNeeded = [this](bool value) { voiceCalls.push_back(value ? "retry" : "no retry"); };
    SoundProcessor::setObserver({[this](const std::string& name) { played.push_back(name); }, {}});
    for (const char* notice : {CONNECTION_NOTICE, VOICE_NOTICE}) game.screenModel(notice)->setState(ScreenState::Idle);
  }
  void TearDown() override { SoundProcessor::setObserver({}); }

  SettingsScreen* settings() { return game.view<SettingsScreen>("settingsScreen"); }
  const SettingsScreen::Elements& shown() { return *settings()->elements(); }
  void tap(const engine::DisplayObject& object) { game.tap(support::centreOf(object)); }
  bool noticeShown(const char* notice) { return game.screenModel(notice)->state() == ScreenState::Show; }

  // From the main menu, as the child gets there: a tap on its settings button.
  void openFromMenu() {
    const MainMenuScreen::Elements* menu = game.view<MainMenuScreen>("mainMenuScreen")->elements();
    ASSERT_NE(menu, nullptr);
    tap(*menu->settingsButton);
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_NE(settings()->elements(), nullptr);
    game.clicks.clear();
    played.clear();
    voiceCalls.clear();
  }
  // Back to the main menu through the back button, then in again: a fresh build.
  void reopen() {
    tap(*shown().backButton);
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_NO_FATAL_FAILURE(openFromMenu());
  }
};

}  // namespace

TEST_F(Settings, TheMainMenusButtonOpensItWithEveryBoxTickedAndTheBackButtonLeadsBackWithAClick) {
  ASSERT_NO_FATAL_FAILURE(openFromMenu());
  EXPECT_TRUE(settings()->isBuilt());
  EXPECT_TRUE(shown().backgroundMusicButton->checked());
  EXPECT_TRUE(shown().voiceHelpsButton->checked());
  EXPECT_TRUE(shown().visualHelpsButton->checked());
  EXPECT_EQ(shown().title->text(), TextProcessor::text("settings"));
  EXPECT_FALSE(shown().title->text().empty());

  tap(*shown().backButton);
  EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
  EXPECT_EQ(settings()->elements(), nullptr);
  EXPECT_FALSE(settings()->visible());
  EXPECT_EQ(support::overlayNextState(game), "mainMenu");
  ASSERT_TRUE(game.runUntilOverlayGone());
  EXPECT_NE(game.view<MainMenuScreen>("mainMenuScreen")->elements(), nullptr);
  EXPECT_EQ(game.clicks.size(), 1u);
}

// The boxes and the labels keep their design places and the labels and the back button keep to
// the screen's right edge when the screen crops the design's sides (3:2).
TEST_F(Settings, ElementsSitOnTheirPlacesOnAScreenThatCropsTheSides) {
  game.shutDown();
  ASSERT_TRUE(game.launchToMainMenu(960, 640));
  ASSERT_LT(GameGlobs::marginLeft(), -10);  // the sides are cut off
  ASSERT_NO_FATAL_FAILURE(openFromMenu());
  const engine::Point boxes[] = {support::centreOf(*shown().backgroundMusicButton),
                                 support::centreOf(*shown().voiceHelpsButton),
                                 support::centreOf(*shown().visualHelpsButton)};
  const double ys[] = {370, 620, 870};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(boxes[i].x, design(530, 0).x, 1.0);
    EXPECT_NEAR(boxes[i].y, design(0, ys[i]).y, 1.0);
  }
  const engine::Rect label = shown().voiceHelpsTF->bounds(nullptr);
  EXPECT_NEAR(label.x, design(700, 0).x, 0.5);
  EXPECT_NEAR(label.x + label.width, GameGlobs::containerWidth() - 20 / GameGlobs::scale(), 0.5);
  EXPECT_NEAR(label.y + label.height / 2, design(0, 618).y, 0.5);
  EXPECT_EQ(shown().voiceHelpsTF->format().size, static_cast<int>(70 / GameGlobs::scale()));
  const engine::Rect back = shown().backButton->bounds(nullptr);
  EXPECT_NEAR(back.x + back.width, GameGlobs::containerWidth() - 20 / GameGlobs::scale(), 0.5);
  EXPECT_NEAR(back.y, 20 / GameGlobs::scale(), 0.5);
}

TEST_F(Settings, TheMusicBoxSwapsTheLoopsAndEachStartsAgainFromItsBeginning) {
  ASSERT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));  // the menu's music runs on
  ASSERT_NO_FATAL_FAILURE(openFromMenu());
  EXPECT_TRUE(played.empty());  // no restart on the way in

  tap(*shown().backgroundMusicButton);
  EXPECT_FALSE(shown().backgroundMusicButton->checked());
  EXPECT_FALSE(GameGlobs::isBackGroundMusicEnabled());
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("backgroundSound"));
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("defaultBackgroundSound"));

  tap(*shown().backgroundMusicButton);
  EXPECT_TRUE(shown().backgroundMusicButton->checked());
  EXPECT_TRUE(GameGlobs::isBackGroundMusicEnabled());
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("defaultBackgroundSound"));

  EXPECT_EQ(played, (std::vector<std::string>{"defaultBackgroundSound", "backgroundSound"}));
  EXPECT_EQ(game.clicks, (std::vector<std::string>{"click", "click"}));

  // Off again; the flag outlives the screen and the next build shows it.
  tap(*shown().backgroundMusicButton);
  ASSERT_NO_FATAL_FAILURE(reopen());
  EXPECT_FALSE(shown().backgroundMusicButton->checked());
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("defaultBackgroundSound"));  // the menu kept the quiet loop
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("backgroundSound"));
}

TEST_F(Settings, TheVisualBoxTogglesItsSwitchAndNoSwitchIsEverStored) {
  const std::filesystem::path file = game.storagePath() / "save/settingsData.xml";
  const std::string before = readFile(file);
  ASSERT_FALSE(before.empty());
  ASSERT_NO_FATAL_FAILURE(openFromMenu());

  tap(*shown().visualHelpsButton);
  EXPECT_FALSE(shown().visualHelpsButton->checked());
  EXPECT_FALSE(GameGlobs::isVisualHelpsEnabled());
  tap(*shown().visualHelpsButton);
  EXPECT_TRUE(GameGlobs::isVisualHelpsEnabled());
  tap(*shown().visualHelpsButton);
  tap(*shown().backgroundMusicButton);
  tap(*shown().voiceHelpsButton);
  EXPECT_FALSE(GameGlobs::isVisualHelpsEnabled());
  EXPECT_FALSE(GameGlobs::isBackGroundMusicEnabled());
  EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
  EXPECT_EQ(game.clicks.size(), 5u);
  EXPECT_TRUE(played.size() == 1 && played[0] == "defaultBackgroundSound");

  // Only the language lives in the settings file; the file is left as it was.
  tap(*shown().backButton);
  ASSERT_TRUE(game.runUntilOverlayGone());
  EXPECT_EQ(readFile(file), before);
  EXPECT_FALSE(GameGlobs::isVisualHelpsEnabled());  // for the rest of the run
}

// Unticking silences the prompts and asks nothing; ticking runs the check, row by row.
TEST_F(Settings, TheVoiceBoxUnticksQuietlyAndTickingShowsWhatTheCheckDecides) {
  using enum VoicePromptState;
  struct Row {
    const char* label;
    VoicePromptState state;
    bool hasFolder;
    std::optional<bool> probeAnswer;  // nothing: the probe never answers
    std::vector<std::string> calls;
    bool staysTicked;
    bool promptsOn;
    const char* notice;  // nullptr: none
  } rows[] = {
      {"enabled with its folder", Enabled, true, {}, {"load"}, true, true, nullptr},
      {"no folder, online", Enabled, false, true, {"probe", "load"}, true, true, nullptr},
      {"no folder, offline", Enabled, false, false, {"probe", "retry"}, false, false, CONNECTION_NOTICE},
      {"no folder, no answer", Enabled, false, {}, {"probe"}, true, false, nullptr},
      {"disabled", Disabled, true, {}, {}, false, false, VOICE_NOTICE},
      {"undefined", Undefined, false, {}, {}, false, false, CONNECTION_NOTICE},
  };
  ASSERT_NO_FATAL_FAILURE(openFromMenu());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    voiceState = row.state;
    hasFolder = row.hasFolder;
    probe = nullptr;

    ASSERT_TRUE(shown().voiceHelpsButton->checked());
    tap(*shown().voiceHelpsButton);  // unticked: the prompts go off, nothing is asked
    EXPECT_FALSE(shown().voiceHelpsButton->checked());
    EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
    EXPECT_TRUE(voiceCalls.empty());

    tap(*shown().voiceHelpsButton);
    if (row.probeAnswer) {
      ASSERT_TRUE(probe);
      probe(*row.probeAnswer);
    }
    game.runFrames(2);
    EXPECT_EQ(voiceCalls, row.calls);
    EXPECT_EQ(shown().voiceHelpsButton->checked(), row.staysTicked);
    EXPECT_EQ(GameGlobs::isVoiceHelpsEnabled(), row.promptsOn);
    EXPECT_EQ(game.clicks, (std::vector<std::string>{"click", "click"}));
    for (const char* notice : {CONNECTION_NOTICE, VOICE_NOTICE}) {
      const bool expected = row.notice && std::string(row.notice) == notice;
      EXPECT_EQ(noticeShown(notice), expected) << notice;
      if (!expected) continue;
      // Called up without data, over the settings screen, which stays as it was.
      const ScreenData& data = game.screenModel(notice)->data();
      EXPECT_EQ(data.action, ScreenAction::Show);
      EXPECT_TRUE(data.nextState.empty());
      EXPECT_FALSE(data.onPreloadingCompleted);
      EXPECT_FALSE(data.isShowImmediately);
      EXPECT_TRUE(settings()->isBuilt());
      support::hideScreen(game, notice);
      game.screenModel(notice)->setState(ScreenState::Idle);
      EXPECT_TRUE(settings()->isBuilt());
      EXPECT_FALSE(shown().voiceHelpsButton->checked());
    }
    // Ticked again by hand (through the fake folder) for the next row.
    if (!shown().voiceHelpsButton->checked()) {
      voiceState = VoicePromptState::Enabled;
      hasFolder = true;
      tap(*shown().voiceHelpsButton);
    }
    GameGlobs::setIsVoiceHelpsEnabled(true);
    game.clicks.clear();
    voiceCalls.clear();
  }
}

// An answer that finds its box gone or unticked changes nothing, whichever way it goes.
TEST_F(Settings, ALateProbeAnswerDoesNothing) {
  struct Case {
    const char* label;
    std::function<void(Settings&)> meanwhile;
  } cases[] = {
      {"the screen hid", [](Settings& t) { t.tap(*t.shown().backButton); }},
      {"the box was unticked", [](Settings& t) { t.tap(*t.shown().voiceHelpsButton); }},
      {"the screen was built again", [](Settings& t) { t.reopen(); }},
  };
  for (const Case& c : cases) {
    for (bool online : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (online ? ", online" : ", offline"));
      GameGlobs::setIsVoiceHelpsEnabled(false);  // built with the box unticked
      if (settings()->elements()) {
        ASSERT_NO_FATAL_FAILURE(reopen());
      } else {
        ASSERT_NO_FATAL_FAILURE(openFromMenu());
      }
      voiceState = VoicePromptState::Enabled;
      hasFolder = false;
      probe = nullptr;
      tap(*shown().voiceHelpsButton);
      ASSERT_TRUE(probe);
      c.meanwhile(*this);
      ASSERT_FALSE(HasFatalFailure());
      if (!settings()->elements()) {
        ASSERT_TRUE(game.runUntilOverlayGone());
      }
      const bool boxBefore = settings()->elements() && shown().voiceHelpsButton->checked();
      voiceCalls.clear();
      probe(online);
      game.runFrames(2);
      EXPECT_TRUE(voiceCalls.empty());
      EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
      EXPECT_FALSE(noticeShown(CONNECTION_NOTICE));
      if (settings()->elements()) {
        EXPECT_EQ(shown().voiceHelpsButton->checked(), boxBefore);
      }
    }
  }
}

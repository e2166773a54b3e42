// The voice switch-on check of the settings screen and the language list, row by row, with
// a fake voice state, a fake voice folder and a probe answered by hand.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameGlobs.h"
#include "game/core/VoiceSwitchOn.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/core/FakeVoiceCheck.h"

using namespace game;
using Caller = VoiceSwitchOn::Caller;

namespace {

class VoiceSwitchOnCheck : public ::testing::Test, public support::FakeVoiceCheck {
 protected:
  void SetUp() override {
    support::resetAllServices();
    TextProcessor::setCurrentLang("de");
    installVoiceHooks();
  }
  void TearDown() override { support::resetAllServices(); }

  void check(Caller caller) {
    VoiceSwitchOn::run(caller, {[this] { return wanted; }, [this] { asked.push_back("untick"); },
                                [this](const std::string& type) { asked.push_back("notice " + type); }});
  }

  // Read and changed by the cases' own lambdas.
 public:
  bool wanted = true;
};

using enum VoicePromptState;
struct Row {
  const char* label;
  VoicePromptState state;
  bool hasFolder;
  std::optional<bool> probeAnswer;  // nothing: the probe never answers
  Caller caller;
  std::vector<std::string> asked;   // after the state query
  bool promptsOn;                   // isVoiceHelpsEnabled afterwards (true before the check)
};

const Row ROWS[] = {
    {"enabled with its folder, settings", Enabled, true, {}, Caller::Settings, {"load de"}, true},
    {"enabled with its folder, languages", Enabled, true, {}, Caller::LanguageList, {"load de"}, true},
    {"no folder, online, settings", Enabled, false, true, Caller::Settings, {"probe", "load de"}, true},
    {"no folder, online, languages", Enabled, false, true, Caller::LanguageList, {"probe", "load de"}, true},
    {"no folder, offline, settings", Enabled, false, false, Caller::Settings,
     {"probe", "flag", "untick", "notice connectionControlScreen"}, false},
    {"no folder, offline, languages", Enabled, false, false, Caller::LanguageList,
     {"probe", "flag", "notice connectionControlScreen"}, true},
    {"no folder, no answer, settings", Enabled, false, {}, Caller::Settings, {"probe"}, true},
    {"no folder, no answer, languages", Enabled, false, {}, Caller::LanguageList, {"probe"}, true},
    {"disabled, settings", Disabled, true, {}, Caller::Settings, {"untick", "notice localizationControlScreen"}, false},
    {"disabled, languages", Disabled, true, {}, Caller::LanguageList, {"notice localizationControlScreen"}, true},
    {"undefined, settings", Undefined, false, {}, Caller::Settings, {"untick", "notice connectionControlScreen"},
     false},
    {"undefined, languages", Undefined, false, {}, Caller::LanguageList, {"notice connectionControlScreen"}, true},
};

}  // namespace

TEST_F(VoiceSwitchOnCheck, EveryRowOfBothColumns) {
  for (const Row& row : ROWS) {
    SCOPED_TRACE(row.label);
    asked.clear();
    probe = nullptr;
    state = row.state;
    hasFolder = row.hasFolder;
    GameGlobs::setIsVoiceHelpsEnabled(true);
    check(row.caller);
    if (row.probeAnswer && probe) probe(*row.probeAnswer);
    std::vector<std::string> expected = {"state de"};
    expected.insert(expected.end(), row.asked.begin(), row.asked.end());
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(GameGlobs::isVoiceHelpsEnabled(), row.promptsOn);
  }
}

// A switch-on from prompts off: the folder's presence or a positive probe turns them on.
TEST_F(VoiceSwitchOnCheck, APositiveAnswerTurnsPromptsOn) {
  for (bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "folder" : "probe");
    GameGlobs::setIsVoiceHelpsEnabled(false);
    hasFolder = folder;
    check(Caller::LanguageList);
    if (!folder) probe(true);
    EXPECT_TRUE(GameGlobs::isVoiceHelpsEnabled());
  }
}

// A late answer does nothing once the screen no longer wants it, or once the language changed.
TEST_F(VoiceSwitchOnCheck, ALateAnswerDoesNothing) {
  struct Case {
    const char* label;
    std::function<void(VoiceSwitchOnCheck&)> meanwhile;
  } cases[] = {
      {"the screen hid or the box was unticked", [](VoiceSwitchOnCheck& t) { t.wanted = false; }},
      {"another language was chosen", [](VoiceSwitchOnCheck&) { TextProcessor::setCurrentLang("fr"); }},
  };
  for (const Case& c : cases) {
    for (bool online : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (online ? ", online" : ", offline"));
      TextProcessor::setCurrentLang("de");
      wanted = true;
      GameGlobs::setIsVoiceHelpsEnabled(false);
      check(Caller::Settings);
      ASSERT_TRUE(probe);
      c.meanwhile(*this);
      asked.clear();
      probe(online);
      EXPECT_TRUE(asked.empty());
      EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
    }
  }
}

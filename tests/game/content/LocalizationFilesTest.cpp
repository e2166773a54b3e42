// Proves the 22 localization files carry the same text keys, the given English texts, the keys
// that stay English everywhere, and real translations of the rest; and that the check catches a
// spoiled file.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ContentFiles.h"
#include "LocalizationValidator.h"

using namespace content;
using nlohmann::json;

namespace {

// The initializers go by position: the language codes, the English text of every key, and the keys
// that keep that text in all languages. A new key belongs in the second list, or each file that
// has it is reported for an extra key.
const LocalizationRules& localizationRules() {
  static const LocalizationRules rules = {
      {"en",    "de", "fr", "es", "it", "pt", "nl", "fi", "ru", "ar", "zh-CN",
       "zh-TW", "ja", "ko", "vi", "tr", "bg", "hy", "lv", "az", "hi", "bn"},
      {
          {"play", "PLAY"},
          {"language", "LANGUAGES"},
          {"special_thanks", "SPECIAL THANKS"},
          {"to", "TO"},
          {"skip", "SKIP"},
          {"settings", "SETTINGS"},
          {"background_music", "BACKGROUND MUSIC"},
          {"voice_helps", "SOUND PROMPTS"},
          {"visual_helps", "VISUAL CLUES"},
          {"loading", "LOADING"},
          {"oops", "OOPS!"},
          {"no_connection", "INTERNET CONNECTION REQUIRED"},
          {"no_voice_over", "UNFORTUNATELY,\n\nTHERE IS NO VOICE-OVER CLUES FOR THIS LANGUAGE."},
          {"play_again", "PLAY\nAGAIN"},
          {"rate_dialog_title", "Enjoying the game?"},
          {"rate_dialog_text", "Please take a moment to rate it. Thanks for your support!"},
          {"rate_label", "RATE"},
          {"decline_label", "NO, THANKS"},
          {"later_label", "REMIND ME LATER"},
      },
      {"special_thanks", "to", "no_voice_over"}};
  return rules;
}

std::filesystem::path localizationFolder() { return ContentFiles::dataDirectory() / "localization"; }

// A listed file that does not exist is left out of the map, so validate() reports it as a problem;
// a malformed one throws while loading.
std::map<std::string, json> shippedFiles() {
  return LocalizationValidator::loadAll(localizationFolder(), localizationRules().codes);
}

}  // namespace

TEST(LocalizationFiles, AllTwentyTwoHoldToEveryRule) {
  const auto files = shippedFiles();
  // The validator goes through the listed codes only, so a code dropped from the rules would pass
  // unseen without this count.
  EXPECT_EQ(files.size(), 22u);
  const auto problems = LocalizationValidator::validate(files, localizationRules());
  EXPECT_TRUE(problems.empty()) << problems;
}

// Loading asks for the listed codes by name and never notices a stray file. Comparing the two sets
// of names catches both a file too many and a file too few.
TEST(LocalizationFiles, FolderHoldsOneFilePerLanguage) {
  std::set<std::string> expected;
  for (const std::string& code : localizationRules().codes) expected.insert(code + ".json");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(localizationFolder()))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

// One seeded fault: `spoil` changes the loaded texts in memory, and `expected` is the rule that
// must then be reported.
struct SpoiledLocalization {
  const char* name;
  std::function<void(std::map<std::string, json>&)> spoil;
  ContentRule expected;
};

class SpoiledLocalizationFiles : public ::testing::TestWithParam<SpoiledLocalization> {};

TEST_P(SpoiledLocalizationFiles, AreReported) {
  // Each case loads its own map, so one fault cannot leak into the next case and the files on disk
  // stay as they are.
  auto files = shippedFiles();
  GetParam().spoil(files);
  const auto problems = LocalizationValidator::validate(files, localizationRules());
  // Other problems may be reported alongside; the case passes as long as the expected rule is
  // among them.
  EXPECT_TRUE(hasRule(problems, GetParam().expected)) << "expected " << ruleName(GetParam().expected) << ", got:\n"
                                                      << problems;
}

// Each fault has to reach the branch it is meant for. "RATE" in "vi" equals the English text of a
// key that must be translated, which gives Untranslated, while a Russian "special_thanks" differs
// from a text that must stay English, which gives EnglishOnly. The number 1 shares its rule with
// the empty text, and an array in place of the object counts as a missing file.
const SpoiledLocalization SPOILED_LOCALIZATIONS[] = {
    {"FileMissing", [](auto& f) { f.erase("hy"); }, ContentRule::MissingFile},
    {"FileNotAnObject", [](auto& f) { f["ko"] = json::array(); }, ContentRule::MissingFile},
    {"KeyMissing", [](auto& f) { f["de"].erase("skip"); }, ContentRule::MissingKey},
    {"ExtraKey", [](auto& f) { f["fr"]["play_later"] = "PLUS TARD"; }, ContentRule::ExtraKey},
    {"EmptyText", [](auto& f) { f["ja"]["settings"] = ""; }, ContentRule::EmptyText},
    {"TextNotAString", [](auto& f) { f["es"]["oops"] = 1; }, ContentRule::EmptyText},
    {"EnglishChanged", [](auto& f) { f["en"]["voice_helps"] = "VOICE PROMPTS"; }, ContentRule::EnglishText},
    {"EnglishOnlyKeyTranslated", [](auto& f) { f["ru"]["special_thanks"] = "ОСОБАЯ БЛАГОДАРНОСТЬ"; },
     ContentRule::EnglishOnly},
    {"NoticeTranslated", [](auto& f) { f["bn"]["no_voice_over"] = "দুঃখিত"; }, ContentRule::EnglishOnly},
    {"LeftInEnglish", [](auto& f) { f["vi"]["rate_label"] = "RATE"; }, ContentRule::Untranslated},
    {"LoadingWithDots", [](auto& f) { f["it"]["loading"] = "CARICAMENTO..."; }, ContentRule::LoadingDots},
    {"LoadingWithEllipsis", [](auto& f) { f["zh-CN"]["loading"] = "加载中\u2026"; }, ContentRule::LoadingDots},
};

// The case name becomes part of the test's name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(SeededFaults, SpoiledLocalizationFiles, ::testing::ValuesIn(SPOILED_LOCALIZATIONS),
                         [](const ::testing::TestParamInfo<SpoiledLocalization>& paramInfo) { return paramInfo.param.name; });

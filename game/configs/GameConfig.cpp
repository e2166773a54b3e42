/*
 * Answers configuration reads from constants, from the PreloaderLogo object handed to init, and
 * from a device language code kept in a function-local static. The forwarding getters go through
 * cfg(), so they work before init and follow the new object as soon as it is set. The path
 * builders read the app mode anew at each call and put its folder in front. The default settings
 * depend on setDeviceLanguage, while the font follows TextProcessor's current language.
 */
#include "game/configs/GameConfig.h"

#include <algorithm>
#include <map>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/core/processors/TextProcessor.h"
#include "game/tools/MathMethods.h"

namespace game {
namespace {
// A function-local static is constructed at first use, so other static initialisers can reach it
// in any order.
std::shared_ptr<PreloaderLogo>& configObject() {
  static std::shared_ptr<PreloaderLogo> c;
  return c;
}
std::string& device() {
  static std::string code = "en";
  return code;
}
// The configuration object is always there: a default one serves until init.
const PreloaderLogo& cfg() {
  static const PreloaderLogo fallback;
  return configObject() ? *configObject() : fallback;
}
// iOS and the demo mode share one folder. The empty result for other modes is what the two
// builders below test to leave out their own suffix as well.
std::string platformFolder() {
  const std::string& mode = GameGlobs::appMode();
  if (mode == GameConst::MOBILE_APP_ANDROID) return GameConfig::ANDROID_PATH;
  if (mode == GameConst::MOBILE_APP_IOS || mode == GameConst::MOBILE_APP_DEMO) return GameConfig::IOS_PATH;
  return "";
}
}  // namespace

// A null config brings the default object back, since cfg() tests the pointer at each read.
void GameConfig::init(std::shared_ptr<PreloaderLogo> config) { configObject() = std::move(config); }

std::string GameConfig::gamesDataPath() { return cfg().gamesDataPath(); }
std::string GameConfig::settingsDataPath() { return cfg().settingsDataPath(); }
std::string GameConfig::localizationSoundsPath() { return cfg().localizationSoundsPath(); }
std::string GameConfig::versionPath() { return cfg().versionPath(); }
std::string GameConfig::ratingDataPath() { return cfg().ratingDataPath(); }
std::string GameConfig::androidStoreIdentifier() { return cfg().androidStoreIdentifier(); }
std::string GameConfig::appleStoreIdentifier() { return cfg().appleStoreIdentifier(); }
std::string GameConfig::storeAddress() { return cfg().storeAddress(); }
std::string GameConfig::versionControl() { return cfg().versionControl(); }
std::string GameConfig::connectionControl() { return cfg().connectionControl(); }
nlohmann::json GameConfig::defaultLocationsData() { return cfg().defaultLocationsData(); }

// An unknown language falls back to the English sounds rather than failing. The table also knows
// "hi" and "bn", which supportedLanguages() does not list.
std::string GameConfig::getLocalizationSoundsPath(const std::string& lang) {
  static const std::map<std::string, std::string> CODES = {
      {"en", "En"}, {"ru", "Ru"},     {"de", "De"},     {"es", "Es"}, {"fr", "Fr"}, {"fi", "Fi"}, {"it", "It"},
      {"zh-CN", "ZhCn"}, {"zh-TW", "ZhTw"}, {"ja", "Ja"}, {"ko", "Ko"}, {"pt", "Pt"}, {"nl", "Nl"}, {"lv", "Lv"},
      {"vi", "Vi"}, {"ar", "Ar"},     {"hy", "Hy"},     {"az", "Az"}, {"tr", "Tr"}, {"bg", "Bg"}, {"hi", "Hi"},
      {"bn", "Bn"}};
  auto it = CODES.find(lang);
  return cfg().zipSoundsPath(it == CODES.end() ? "En" : it->second);
}

std::string GameConfig::getPathToDirectory(const std::string& path) { return platformFolder() + path; }
// Without a platform folder (any mode but the mobile ones) the directory stands alone.
std::string GameConfig::getAssetsPathToDirectory(const std::string& directory) {
  const std::string platform = platformFolder();
  // In iOS mode "cat/" becomes "iosAssets/cat/assets/". No separator is inserted, so the directory
  // must bring its own trailing slash.
  return platform.empty() ? directory : platform + directory + ASSETS_PATH;
}
std::string GameConfig::getBundlePathToDirectory(const std::string& directory) {
  const std::string platform = platformFolder();
  return platform.empty() ? directory : platform + directory + BUNDLE_PATH;
}

// Both Chinese variants share one font; a language without a branch here, known or not, gets the
// default.
std::string GameConfig::fontNameFor(const std::string& lang) {
  if (lang == GameConst::LANG_AR) return "plw_ar";
  if (lang == GameConst::LANG_ZH_CN || lang == GameConst::LANG_ZH_TW) return "plw_zh_CN_TW";
  if (lang == GameConst::LANG_HY) return "plw_hy";
  if (lang == GameConst::LANG_KO) return "plw_ko";
  if (lang == GameConst::LANG_JA) return "plw_ja";
  if (lang == GameConst::LANG_VI) return "plw_vi";
  return DEFAULT_FONT_NAME;
}

std::string GameConfig::fontName() { return fontNameFor(TextProcessor::currentLang()); }

std::vector<std::string> GameConfig::supportedLanguages() {
  return {"ru", "en", "de", "es", "fi", "fr", "it", "zh-CN", "zh-TW", "ja",
          "ko", "nl", "pt", "lv", "vi", "ar", "hy", "bg",    "az",    "tr"};
}

bool GameConfig::isSupportedLanguage(const std::string& lang) {
  const auto list = supportedLanguages();
  // The match is exact: "zh-CN" is found, while "zh" or "zh-cn" is not.
  return std::find(list.begin(), list.end(), lang) != list.end();
}

nlohmann::json GameConfig::defaultSettingsData() {
  return {{"language", isSupportedLanguage(device()) ? device() : std::string("en")}};
}

std::string GameConfig::complimentSoundName() {
  static const char* const NAMES[] = {"well_done", "wonderful", "very_good", "great"};
  // The argument must stay equal to the number of names above: a larger one could index past the
  // array, a smaller one would leave names out.
  return NAMES[MathMethods::randomIndex(4)];
}

void GameConfig::setDeviceLanguage(std::string code) { device() = std::move(code); }

}  // namespace game

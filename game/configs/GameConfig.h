/*
 * Everything here is static, so callers need no instance, and the state behind the functions lives
 * in the source file. The order of start-up calls matters: init and setDeviceLanguage should come
 * before the reads that depend on them, because earlier reads get default values instead of an
 * error. Folder constants are meant to be joined by plain concatenation with the path functions'
 * results.
 */
#pragma once
// The app's static configuration: fixed numbers and folders, asset paths by app mode, the
// font of the current language, the selectable languages, the default settings, the random
// compliment, and getters that forward to the configuration object.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// A forward declaration is enough for the shared_ptr parameter of init, and keeps the
// configuration object's header out of every includer.
class PreloaderLogo;

class GameConfig {
 public:
  // Half of this size, 960 by 540, is the default design point of BackdropLayout.
  static constexpr int BACK_WIDTH = 1920;
  static constexpr int BACK_HEIGHT = 1080;
  // This path and the next end without a slash, unlike the folder constants below, so a file name
  // needs one put before it.
  static constexpr const char* DATA_PATH = "assets/data";
  static constexpr const char* BASE_SOUNDS_PATH = "assets/baseSounds";
  static constexpr const char* IOS_PATH = "iosAssets/";
  static constexpr const char* ANDROID_PATH = "androidAssets/";
  // Appended after the directory, not before it: platform folder, then directory, then this.
  static constexpr const char* ASSETS_PATH = "assets/";
  static constexpr const char* BUNDLE_PATH = "bundle/";
  static constexpr const char* LOGO_PATH = "logo/";
  static constexpr const char* PRELOADER_PATH = "preloader/";
  static constexpr const char* BASE_PATH = "base/";
  static constexpr const char* MAIN_MENU_PATH = "mainMenu/";
  static constexpr const char* INTRO_MOVIE_PATH = "introMovie/";
  static constexpr const char* CHOICE_MENU_PATH = "choiceMenu/";
  static constexpr const char* LANGUAGE_MENU_PATH = "languageMenu/";
  static constexpr const char* SPECIAL_THANKS_PATH = "specialThanks/";
  static constexpr const char* ANIMALS_PATH = "animals/";
  static constexpr const char* BEE_PATH = "bee/";
  static constexpr const char* BUTTERFLY_PATH = "butterfly/";
  static constexpr const char* CAT_PATH = "cat/";
  static constexpr const char* DOG_PATH = "dog/";
  static constexpr const char* FISH_PATH = "fish/";
  static constexpr const char* FROG_PATH = "frog/";
  static constexpr const char* HAMSTER_PATH = "hamster/";
  static constexpr const char* LADYBUG_PATH = "ladybug/";
  static constexpr const char* MOUSE_PATH = "mouse/";
  static constexpr const char* PECKER_PATH = "pecker/";
  static constexpr const char* PIG_COW_PATH = "pigCow/";
  static constexpr const char* RABBIT_PATH = "rabbit/";
  static constexpr const char* SHEEP_PATH = "sheep/";
  static constexpr const char* SPIDER_PATH = "spider/";
  // A path to a picture file, not a folder, so nothing may be appended to it.
  static constexpr const char* GREEN_BACKGROUND_ASSET_PATH = "common/assets/marketBG.jpg";
  // Returned by fontNameFor for languages that have no font of their own.
  static constexpr const char* DEFAULT_FONT_NAME = "plw_default";
  static constexpr int DEFAULT_FORMAT_LEADING = 20;
  static constexpr int VOICE_SOUNDS_AMOUNTS = 74;
  static constexpr int DEFAULT_VOICE_HELPS_PERCENTS = 80;
  static constexpr int DEFAULT_VOICE_COMPLIMENTS_PERCENTS = 50;

  static void init(std::shared_ptr<PreloaderLogo> config);

  // Forwarded to the configuration object.
  static std::string gamesDataPath();
  static std::string settingsDataPath();
  static std::string localizationSoundsPath();
  static std::string versionPath();
  static std::string ratingDataPath();
  static std::string androidStoreIdentifier();
  static std::string appleStoreIdentifier();
  static std::string storeAddress();
  static std::string versionControl();
  static std::string connectionControl();
  static nlohmann::json defaultLocationsData();
  // Takes a language code such as "zh-TW", which is turned into the form "ZhTw" before the
  // configuration object builds the path.
  static std::string getLocalizationSoundsPath(const std::string& lang);

  // Without an argument this gives the platform folder itself, which is empty outside the mobile
  // modes.
  static std::string getPathToDirectory(const std::string& path = "");
  static std::string getAssetsPathToDirectory(const std::string& directory);
  static std::string getBundlePathToDirectory(const std::string& directory);

  static std::string fontName();  // for the current language, anew on each read
  static std::string fontNameFor(const std::string& lang);
  // Builds a new vector at each call, so a caller may change its copy freely but should keep it
  // when looping.
  static std::vector<std::string> supportedLanguages();
  static bool isSupportedLanguage(const std::string& lang);
  // {"language": the device's language when supported, else "en"}.
  static nlohmann::json defaultSettingsData();
  // A bare sound name without folder or extension, drawn anew at each call.
  static std::string complimentSoundName();

  // The device language as the runtime reports it (set at start-up).
  static void setDeviceLanguage(std::string code);
};

}  // namespace game

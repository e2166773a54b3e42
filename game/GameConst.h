/*
 * Gives names to the texts that separate parts of the game use to recognise modes, events,
 * buttons, animals, languages, touch zones and animation steps. Everything is a compile-time
 * constant, so there is no state and no order of calls. The groups share one scope, and some texts
 * are built from others by a pattern or serve in two groups, so a changed value can matter beyond
 * its own group.
 */
#pragma once
// The string vocabulary the app exchanges: every value is compared as exact text.

namespace game {

// The members are plain pointers: == between two of them compares addresses, not text. One side
// has to be a std::string, as GameGlobs::appMode() returns, or a std::string_view. Static
// constexpr members are implicitly inline, so the header can be included in many source files
// without duplicate definitions.
struct GameConst {
  // App modes (GameGlobs appMode).
  static constexpr const char* MOBILE_APP_ANDROID = "mobileAppAndroid";
  static constexpr const char* MOBILE_APP_IOS = "mobileAppIos";
  static constexpr const char* MOBILE_APP_DEMO = "mobileAppDemo";

  // Events, model actions, voice-prompt states, view modes, alignments, step types, nested store names.
  static constexpr const char* GUI_EVENT = "guiEvent";
  static constexpr const char* TOUCHED_EVENT = "touchedEvent";
  static constexpr const char* LANGUAGE_CHANGED = "languageChanged";
  static constexpr const char* SHOW = "show";
  static constexpr const char* HIDE = "hide";
  static constexpr const char* ENABLED = "enabled";
  static constexpr const char* DISABLED = "disabled";
  static constexpr const char* UNDEFINED = "undefined";
  static constexpr const char* DEFAULT = "default";
  // Not the same text as PLAY, "play", further down; the two never match each other.
  static constexpr const char* PLAYS = "plays";
  static constexpr const char* STOPPED = "stopped";
  static constexpr const char* CENTER = "center";
  static constexpr const char* LEFT = "left";
  static constexpr const char* SEQUENCE = "sequence";
  static constexpr const char* LOOP = "loop";
  static constexpr const char* VOICE_ASSETS = "voiceAssets";
  static constexpr const char* SCREEN_ASSETS = "screenAssets";

  // Gui event types.
  static constexpr const char* MAIN_MENU = "mainMenu";
  static constexpr const char* PRELOADING_SCREEN = "preloadingScreen";
  static constexpr const char* CHOICE_ANIMALS_SCREEN = "choiceAnimalsScreen";
  static constexpr const char* CONNECTION_CONTROL_SCREEN = "connectionControlScreen";
  static constexpr const char* LOCALIZATION_CONTROL_SCREEN = "localizationControlScreen";
  static constexpr const char* FINAL_GAME_SCREEN = "finalGameScreen";
  static constexpr const char* BTN_PLAY = "btnPlay";
  static constexpr const char* BTN_LANGUAGE = "btnLanguage";
  static constexpr const char* BTN_SETTINGS = "btnSettings";
  static constexpr const char* BTN_THANKS = "btnThanks";
  // The fourteen game buttons follow one pattern: "btn", the animal name with a capital first
  // letter, then "Game". SHEEP, "sheep", gives "btnSheepGame", and PIG_COW, "pigCow", gives
  // "btnPigCowGame". Keep both lists in step when an animal is added or renamed.
  static constexpr const char* BTN_SHEEP_GAME = "btnSheepGame";
  static constexpr const char* BTN_CAT_GAME = "btnCatGame";
  static constexpr const char* BTN_DOG_GAME = "btnDogGame";
  static constexpr const char* BTN_HAMSTER_GAME = "btnHamsterGame";
  static constexpr const char* BTN_PECKER_GAME = "btnPeckerGame";
  static constexpr const char* BTN_MOUSE_GAME = "btnMouseGame";
  static constexpr const char* BTN_PIG_COW_GAME = "btnPigCowGame";
  static constexpr const char* BTN_RABBIT_GAME = "btnRabbitGame";
  static constexpr const char* BTN_LADYBUG_GAME = "btnLadybugGame";
  static constexpr const char* BTN_SPIDER_GAME = "btnSpiderGame";
  static constexpr const char* BTN_BUTTERFLY_GAME = "btnButterflyGame";
  static constexpr const char* BTN_FROG_GAME = "btnFrogGame";
  static constexpr const char* BTN_FISH_GAME = "btnFishGame";
  static constexpr const char* BTN_BEE_GAME = "btnBeeGame";

  // Animal names.
  static constexpr const char* BEE = "bee";
  static constexpr const char* BUTTERFLY = "butterfly";
  static constexpr const char* CAT = "cat";
  static constexpr const char* DOG = "dog";
  static constexpr const char* FISH = "fish";
  static constexpr const char* FROG = "frog";
  static constexpr const char* HAMSTER = "hamster";
  static constexpr const char* LADYBUG = "ladybug";
  static constexpr const char* MOUSE = "mouse";
  static constexpr const char* PECKER = "pecker";
  // One name for the pair, so it counts as a single animal among the fourteen.
  static constexpr const char* PIG_COW = "pigCow";
  static constexpr const char* RABBIT = "rabbit";
  static constexpr const char* SHEEP = "sheep";
  static constexpr const char* SPIDER = "spider";

  // Language codes; the first twenty can be chosen.
  static constexpr const char* LANG_EN = "en";
  // MainPreloader looks up its loading text by these same codes and appends the current code to
  // "logo_" for the texture name, so a new language needs an entry in both places.
  static constexpr const char* LANG_RU = "ru";
  static constexpr const char* LANG_DE = "de";
  static constexpr const char* LANG_ES = "es";
  static constexpr const char* LANG_FR = "fr";
  static constexpr const char* LANG_FI = "fi";
  static constexpr const char* LANG_IT = "it";
  // The region is part of the code and its case matters: "zh-CN" finds a loading text, while "zh"
  // or "zh-cn" finds none.
  static constexpr const char* LANG_ZH_CN = "zh-CN";
  static constexpr const char* LANG_ZH_TW = "zh-TW";
  static constexpr const char* LANG_JA = "ja";
  static constexpr const char* LANG_KO = "ko";
  static constexpr const char* LANG_PT = "pt";
  static constexpr const char* LANG_NL = "nl";
  static constexpr const char* LANG_LV = "lv";
  static constexpr const char* LANG_VI = "vi";
  static constexpr const char* LANG_AR = "ar";
  static constexpr const char* LANG_HY = "hy";
  static constexpr const char* LANG_BG = "bg";
  static constexpr const char* LANG_AZ = "az";
  static constexpr const char* LANG_TR = "tr";
  // The twentieth code is "tr", so this one and "bn" are the two outside the choice. A code
  // inserted higher up shifts that boundary.
  static constexpr const char* LANG_HI = "hi";
  static constexpr const char* LANG_BN = "bn";

  // Touch types of the touch zones.
  static constexpr const char* ANIMAL = "animal";
  // The touch type is "wake", but the step is WAKE_UP, "wakeUp"; one cannot stand in for the
  // other.
  static constexpr const char* WAKE = "wake";
  static constexpr const char* FOOD = "food";
  static constexpr const char* SECOND_FOOD = "secondFood";
  static constexpr const char* THIRD_FOOD = "thirdFood";
  // This text and the two after it are also step names, so changing one changes the touch type and
  // the step together.
  static constexpr const char* CARE = "care";
  static constexpr const char* PLAY = "play";
  static constexpr const char* WALK = "walk";
  static constexpr const char* FUN = "fun";
  // The only value here that starts with a capital letter; "extended" would not match it.
  static constexpr const char* EXTENDED = "Extended";
  static constexpr const char* FLOWER = "flower";

  // Animation step names (CARE, PLAY and WALK above serve as step names too).
  static constexpr const char* SLEEP = "sleep";
  // A step name ending in "Tap" is another name here plus that suffix: "sleep" gives "sleepTap",
  // "secondFood" gives "secondFoodTap".
  static constexpr const char* SLEEP_TAP = "sleepTap";
  static constexpr const char* WAKE_UP = "wakeUp";
  static constexpr const char* GOOD_MORNING = "goodMorning";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* IDLE_TAP = "idleTap";
  static constexpr const char* FOOD_TAP = "foodTap";
  // The eating steps do not follow the food names by a suffix: "food" goes with "eating",
  // "secondFood" with "secondEating" and "thirdFood" with "thirdEating".
  static constexpr const char* EATING = "eating";
  static constexpr const char* SECOND_FOOD_TAP = "secondFoodTap";
  static constexpr const char* SECOND_EATING = "secondEating";
  static constexpr const char* THIRD_FOOD_TAP = "thirdFoodTap";
  static constexpr const char* THIRD_EATING = "thirdEating";
  static constexpr const char* CARE_TAP = "careTap";
  static constexpr const char* PLAY_TAP = "playTap";
  static constexpr const char* FUN_DEFAULT = "funDefault";
  static constexpr const char* FUN_PLAY = "funPlay";
  // Three distinct texts concern walking: "walk", "abilityToWalk" and "walking".
  static constexpr const char* ABILITY_TO_WALK = "abilityToWalk";
  static constexpr const char* WALKING = "walking";
};

}  // namespace game

#pragma once
// The check that switches voice prompts on for the current language: the settings screen
// runs it when its voice box becomes ticked, the language list after a change of language
// (each has already done its own part before: the click, the dropped voice set).
//
//   state "enabled", voice folder present   prompts on; the folder is loaded
//   "enabled", no folder                    probe: true  -> prompts on; the folder is downloaded
//                                                  false -> a retry is flagged; settings unticks
//                                                           its box and turns prompts off; the
//                                                           connection notice
//   "disabled"                              settings unticks and turns prompts off; the
//                                           voice-prompt notice
//   "undefined"                             settings unticks and turns prompts off; the
//                                           connection notice (the state query has started a
//                                           version check, which downloads by itself)
//
// A probe answer that comes once the caller's isStillWanted() is false, or after the language
// changed again, does nothing. The language list passes no such test: its change of language
// stands once the list is gone, so a late answer still switches prompts on or flags the retry;
// only the notice, which needs the screen, is skipped.
#include <functional>
#include <string>

namespace game {

class VoiceSwitchOn {
 public:
  enum class Caller { Settings, LanguageList };

  struct Callbacks {
    std::function<bool()> isStillWanted;                       // empty: while its language is current
    std::function<void()> untickVoiceBox;                      // the settings screen's box
    std::function<void(const std::string& type)> showNotice;  // "connectionControlScreen" or "localizationControlScreen"
  };

  static void run(Caller caller, Callbacks callbacks);
};

}  // namespace game

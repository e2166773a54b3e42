#pragma once
// The fourteen animals, one row each: everything that tells one animal's game screen from
// another's. The screen models, the gui event routes, the stacking order of the screen views,
// the game screens themselves and the default progress list are all built from these rows, so
// an animal is added by adding its row (and, where its scene has behaviour of its own, its
// scene class in AnimalSceneFactory). The rows are data only: nothing here knows the view.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/SceneRow.h"

namespace game {

// The names formed from an animal's name ("pigCow").
struct AnimalNames {
  std::string name;          // "pigCow": also the location's name in the progress
  std::string modelKey;      // "pigCowGameScreen"
  std::string guiEvent;      // "btnPigCowGame"
  std::string folder;        // "pigCow/": the asset and bundle folder argument
  std::string dataName;      // "pigCowData"
  std::string scenePicture;  // "pigCowScreenBG"

  static AnimalNames of(std::string name);
};

// How the backdrop pictures stand. Pictures are placed by an anchor, never scaled.
struct BackdropLayout {
  enum class Kind {
    Centred,        // the scene picture's centre at the screen's centre
    CentredAt,      // the scene picture's centre at a design point
    WakeCrossfade,  // name+"BG" (asleep) under name+"SecondBG" (awake, faded in at the first
                    // wake tap) under the scene picture, each hanging from the middle of its top edge
    SecondScene,    // the scene picture under name+"SecondScreenBG", faded in once the animal
                    // may walk; the fade's end sends the walk tap
  };
  Kind kind = Kind::Centred;
  double designX = 960, designY = 540;  // CentredAt: where the scene picture's centre stands
  double scenePictureTop = 0;           // WakeCrossfade: the design y the scene picture hangs from
};

// The screen's voices that sound later, each a freezable timeout of its own.
enum class TimedVoice {
  Walking,        // the "walking" voice
  AbilityToWalk,  // the "abilityToWalk" voice
  IdleTap2,       // the "idleTap2" voice
};
// The voice key a timed voice speaks.
const char* voiceKeyOf(TimedVoice voice);

// A step start that asks for a voice: the voice handler gets `voiceType`.
struct StepTrigger {
  std::string stepKey;
  std::string voiceType;
};

// How the voice handler answers one voice type instead of the generic prompt.
struct VoiceBranch {
  enum class Action {
    FadeOthersAndPlay,  // fade every voice of the map, then play this one at once
    Play,               // play at once, the others go on
    Schedule,           // play `timedVoice` after `delayMs`
  };
  std::string voiceType;
  Action action = Action::Play;
  bool onceAShow = false;  // played only the first time in a show (the ability-voice latch)
  TimedVoice timedVoice = TimedVoice::Walking;
  std::uint32_t delayMs = 0;
};

// A voice type that speaks another type's voice.
struct VoiceAlias {
  std::string from;
  std::string to;
};

struct AnimalRow {
  AnimalNames names;
  int progressRank = 0;  // position in the default location list
  BackdropLayout backdrop;
  std::uint32_t greetingDelayMs = 0;
  bool givesCompliments = true;  // after the location's necessary actions
  std::vector<StepTrigger> stepTriggers;
  std::vector<VoiceBranch> voiceBranches;
  std::vector<VoiceAlias> voiceAliases;
  SceneRow scene;  // what the location scene does that is data

  const VoiceBranch* branchOf(std::string_view voiceType) const;
  // The voice type an alias stands for, or the type itself.
  const std::string& resolveAlias(const std::string& voiceType) const;
};

class AnimalTable {
 public:
  // In the stacking order of the game screens.
  static const std::vector<AnimalRow>& rows();
  static const AnimalRow* byName(std::string_view name);
  static const AnimalRow* byModelKey(std::string_view modelKey);
  static const AnimalRow* byDataName(std::string_view dataName);  // "catData"
  // The animals' names in the order of the default location list.
  static std::vector<std::string> progressOrder();
};

}  // namespace game

#pragma once
// One finding of the data checks: which rule a data or localization file breaks, and where.
// Tests match on the rule, people read the detail (the game traces both).
#include <ostream>
#include <string>
#include <vector>

namespace game {

enum class ContentRule {
  // file shape
  TopLevel,        // a top-level key is missing or of the wrong JSON type
  ZoneForm,        // a touch zone's keys or numbers are malformed, or it leaves the canvas
  SpotForm,        // a help spot's keys or numbers are malformed, or it leaves the canvas
  ZoneOrder,       // touch zone types differ from the expected list
  SpotOrder,       // help spot types differ from the expected list
  ZoneOverlap,     // a later zone partly covers an earlier one and steals its taps
  FixedPlacement,  // a zone or spot whose place or extra key is fixed has another value
  LocationSounds,  // `locationSounds` differs from the expected map
  VoiceSounds,     // `voiceSounds` differs from the expected map
  NameForm,        // a sound or timeline name is not a text
  UnplayedSound,   // a location sound's key is the key of no step, so it never sounds
  // scenario player
  MissingScenario,    // a requested or jumped-to scenario has no entry
  DuplicateScenario,  // two entries share a name (only the first would count)
  StepForm,           // a step is malformed, or a loop, idle or jump step is not the last one
  StepKey,            // a step key is not in `animationNames`
  EmptyTimeline,      // a step key maps to "" or to no text
  EmptyTimelineKey,   // the keys meant to map to "" do not, or another key does
  UnusedTimeline,     // `animationNames` names a timeline no step plays
  JumpCycle,          // jumps lead back to themselves before any clip shows
  Shape,              // a scenario differs from its usual or given form
  // scene rules
  WaitingKey,   // the animal rests on a step whose key holds neither "sleep" nor "idle"
  ReactionKey,  // a reaction's key holds "sleep" or "idle", so taps would cut into it
  IdleStep,     // an animal scenario holds an "idle" step, whose clip never ends
  WalkEnds,     // the walk does not reach a "walk" step that ends
  FunZone,      // a fun zone without a fun object, or a fun object without a zone
  HelpSpot,     // an action the scene can hint has no spot
  // localization
  MissingFile,   // a language file is missing or not a JSON object
  MissingKey,    // a text key is missing
  ExtraKey,      // a file holds a key the others do not
  EmptyText,     // a text is empty or not a string
  EnglishText,   // an English text differs from the one given
  EnglishOnly,   // a key that stays English in every file was translated
  Untranslated,  // a translated key still holds the English text
  LoadingDots,   // "loading" already ends in dots, which the overlay appends
};

struct ContentProblem {
  ContentRule rule;
  std::string detail;
};

const char* ruleName(ContentRule rule);
bool hasRule(const std::vector<ContentProblem>& problems, ContentRule rule);

// Prints one problem per line, for test failure messages.
std::ostream& operator<<(std::ostream& out, const std::vector<ContentProblem>& problems);

}  // namespace game

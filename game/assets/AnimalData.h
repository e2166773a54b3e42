#pragma once
// The typed record of one animal data file ("catData.json"): the sound maps, the clip names,
// the touch zones, the hint spots and the scenarios. It is parsed once per loaded data object.
// Only what breaks play refuses a file (AnimalDataCheck), traced a line a problem, so a scene
// never runs on a file it cannot play; anything else is read as it stands, without a word.
//
// Readers take fields; nothing is looked up by key with a silent default. The hint spots are
// shared entries: a location that marks a spot for a second show marks the loaded entry.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assets/HelpSpot.h"

namespace game {

struct TouchZone {
  std::string type;
  std::string name;           // "" when the entry names none
  std::string animationName;  // the dog's flowers: the prefix of a texture sequence
  double x = 0, y = 0, width = 0, height = 0;  // design pixels, top-left corner
};

struct ScenarioStep {
  enum class Kind { Sequence, Loop, Idle, Scenario, Other };  // Other: a clip that nothing follows
  Kind type = Kind::Sequence;
  std::string animationName;  // the step key (Sequence, Loop, Idle)
  std::string scenarioName;   // the jump target (Scenario)
  int frame = 0;              // where an Idle step's clip stands still
  bool playAndStop = false;   // Sequence, Loop: the clip stops on its last frame when it ends
};

struct ScenarioRecord {
  std::string name;
  std::vector<ScenarioStep> steps;
};

class AnimalData {
 public:
  using SoundMap = std::map<std::string, std::string, std::less<>>;

  std::string dataName;  // "catData"
  SoundMap locationSounds;  // step key -> sound name
  SoundMap voiceSounds;     // voice key -> sound name
  std::map<std::string, std::string, std::less<>> animationNames;  // step key -> timeline, "" for none
  std::vector<TouchZone> touchObjects;
  std::vector<HelpSpotPtr> helpObjects;
  std::vector<ScenarioRecord> scenarios;

  // The sound of a key, or nullptr when the map has none.
  static const std::string* soundOf(const SoundMap& map, std::string_view key);
  const ScenarioRecord* scenario(std::string_view name) const;
  // The first spot of that type, or nullptr.
  HelpSpotPtr helpSpot(std::string_view type) const;

  // The record of the data object `dataName` of the main asset store ("catData"), parsed and
  // checked the first time that loaded object is asked for; nullptr, with a trace, when the
  // store lacks it or it breaks a rule. Later calls for the same loaded object return the same
  // record (and the same spots), or nullptr without a second trace; another loaded object of
  // that name (a replaced store) is parsed anew.
  static std::shared_ptr<AnimalData> of(const std::string& dataName);
  // Parses a data object; one of the fourteen animals' files ("catData") must hold every
  // scenario that animal's scenes ask for (its row's scene). nullptr when play would break, with
  // every such problem traced on a line of its own.
  static std::shared_ptr<AnimalData> parse(const std::string& dataName, const nlohmann::json& json);
  // The record of a data object as it stands, with no check (what parse hands out once play
  // is possible); tests build faulty records with it.
  static std::shared_ptr<AnimalData> read(const std::string& dataName, const nlohmann::json& json);
  static void reset();  // forgets every parsed record (tests)
};

using AnimalDataPtr = std::shared_ptr<AnimalData>;

}  // namespace game

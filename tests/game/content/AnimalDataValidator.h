#pragma once
// The exact form of the shipped data files, which the content tests hold them to. The game
// itself refuses a loaded file only for what breaks play (game/assets/AnimalDataCheck) and reads
// the rest as it stands; these checks keep the shipped files as their readers expect them.
//
// Two layers of rules:
// - shared, for any such object: the six top-level keys, the value forms of names, zones and
//   spots, and the scenario player's invariants (jumps reach a clip, every step key maps to a
//   timeline, the walk step ends);
// - an animal's own (AnimalRules, and the scenarios its row's scene asks for), for the fourteen
//   animal files: the expected zones, spots, sound maps and scenario shapes, the form the files
//   are written in (numbers as decimal texts, no keys of our own), and the scene rules (which
//   keys accept taps, what is hinted).
//
// Every check is a pass over the object with small look-ups.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "tests/game/content/AnimalRules.h"
#include "game/assets/ContentProblem.h"

namespace game {

class AnimalDataValidator {
 public:
  static constexpr int CANVAS_WIDTH = 1920;
  static constexpr int CANVAS_HEIGHT = 1080;

  // Every problem of one animal's data file: the shared rules and the animal's own. Details
  // begin with the data name ("catData: ...").
  static std::vector<ContentProblem> validate(const nlohmann::json& data, const AnimalRules& rules);
  // The shared rules alone, for a data object that is none of the fourteen animals' files.
  static std::vector<ContentProblem> validateShared(const nlohmann::json& data, const std::string& dataName);

  // The scenario player's invariants, for any data object it reads: every played, queued or
  // jumped-to scenario exists, every step key maps to a timeline, jumps reach a clip.
  static std::vector<ContentProblem> validateScenarios(const nlohmann::json& data,
                                                       const std::vector<std::string>& requiredNames);

  // Every timeline name the file's steps play, sorted, each once: what the animal's bundle must hold.
  static std::vector<std::string> requiredTimelines(const nlohmann::json& data);

  // A scenario in short form: "sleep, sleep2, -> sleep"; "loop walk"; "idle funDefault".
  static std::string describe(const nlohmann::json& scenario);
};

}  // namespace game

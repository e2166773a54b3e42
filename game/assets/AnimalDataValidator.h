#pragma once
// Checks a data object that an animal location plays from, at two strengths:
// - what play needs (playProblems): the game refuses a loaded object only for these: a scenario
//   the scene asks for, or a jump target, missing; a jump cycle without a clip; a step key that
//   animationNames lacks; a zone or spot coordinate that is no whole number; a zone of no area;
// - the exact form of the shipped files (validate, validateShared), which the content tests hold
//   the files to, in two layers:
//   - shared, for any such object: the six top-level keys, the value forms of names, zones and
//     spots, and the scenario player's invariants (jumps reach a clip, every step key maps to a
//     timeline, the walk step ends);
//   - an animal's own (AnimalRules), for the fourteen animal files: the expected zones, spots,
//     sound maps and scenario shapes, the form the files are written in (numbers as decimal
//     texts, no keys of our own), and the scene rules (which keys accept taps, what is hinted).
//
// Every check is a pass over the object with small look-ups; nothing here allocates per frame.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/assets/AnimalRules.h"
#include "game/assets/ContentProblem.h"

namespace game {

class AnimalDataValidator {
 public:
  static constexpr int CANVAS_WIDTH = 1920;
  static constexpr int CANVAS_HEIGHT = 1080;

  // Every problem of one animal's data file: the shared rules and the animal's own. Details
  // begin with the data name ("catData: ...").
  static std::vector<ContentProblem> validate(const nlohmann::json& data, const AnimalRules& rules);
  // What play needs; details begin with the data name. `requiredScenarios`: what the scenes on
  // the object ask for.
  static std::vector<ContentProblem> playProblems(const nlohmann::json& data, const std::string& dataName,
                                                  const std::vector<std::string>& requiredScenarios);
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

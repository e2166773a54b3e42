#pragma once
// What a data object must hold for its scenes to be played: the game refuses a loaded object
// for these alone. A scenario that the scenes ask for, or that a step jumps to, missing; a
// scenario whose jumps come back to it without a clip; a step key that `animationNames` lacks;
// a zone or help spot coordinate that is no whole number; a zone of no area. Anything else (keys
// of no reader, numbers written as numbers, unused entries, sizes and timeouts out of range) is
// read as it stands (AnimalData); the content tests hold the shipped files to their exact form.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/assets/ContentProblem.h"
#include "game/assets/ScenarioIndex.h"

namespace game {

class AnimalDataCheck {
 public:
  // Every such problem; details begin with the data name ("catData: ...").
  static std::vector<ContentProblem> playProblems(const nlohmann::json& data, const std::string& dataName,
                                                  const std::vector<std::string>& requiredScenarios);
  // The scenarios whose first steps jump from one to the next until they come back, showing no
  // clip (details without a data name).
  static std::vector<ContentProblem> jumpCycles(const ScenarioIndex& index);
};

}  // namespace game

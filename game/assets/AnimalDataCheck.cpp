/*
 * Collects the faults that would keep scenes from playing on a data object. The list follows the
 * order of the passes: zones, help spots, scenario steps, jump circles, then the scenarios the
 * caller requires. The last three look names up in one index built from the same object. An empty
 * list is what lets AnimalData::parse go on to read.
 */
#include "game/assets/AnimalDataCheck.h"

#include <nlohmann/json.hpp>
#include <set>

#include "game/assets/DataFields.h"

namespace game {

using nlohmann::json;
using namespace datafields;

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

bool isWholeRect(const json& zone) {
  for (const char* key : {"x", "y", "width", "height"})
    if (!numberAt(zone, key)) return false;
  return true;
}

}  // namespace

// Follows first steps from each scenario and notes the names passed; a name met twice closes a
// circle. With a jumping to b and b to a, the walk from a notes a and b, then meets a again. The
// walk from b is reported as well, and so is a scenario outside the circle that leads into it.
std::vector<ContentProblem> AnimalDataCheck::jumpCycles(const ScenarioIndex& index) {
  std::vector<ContentProblem> problems;
  for (const auto& [name, scenario] : index.entries()) {
    std::set<std::string> chain;
    const json* at = scenario;
    std::string atName = name;
    // A missing target also ends the walk; playProblems reports it under its own rule. The test
    // for no steps must come before the first step is read.
    while (at && !ScenarioIndex::stepsOf(at).empty() && textAt(ScenarioIndex::stepsOf(at)[0], "type") == "scenario") {
      if (!chain.insert(atName).second) {
        problems.push_back({ContentRule::JumpCycle, "scenario " + inQuotes(name) + " jumps in a circle without a clip"});
        break;
      }
      atName = textAt(ScenarioIndex::stepsOf(at)[0], "scenarioName");
      at = index.find(atName);
    }
  }
  return problems;
}

std::vector<ContentProblem> AnimalDataCheck::playProblems(const json& data, const std::string& dataName,
                                                          const std::vector<std::string>& requiredScenarios) {
  std::vector<ContentProblem> problems;
  const auto add = [&](ContentRule rule, const std::string& detail) { problems.push_back({rule, dataName + ": " + detail}); };
  // The passes below read members, so anything but an object stops here with a single problem.
  if (!data.is_object()) {
    add(ContentRule::TopLevel, "is not an object");
    return problems;
  }
  for (const json& zone : arrayAt(data, "touchObjects")) {
    // The form is tested first because the size test dereferences the two numbers.
    if (!isWholeRect(zone))
      add(ContentRule::ZoneForm, "zone " + zone.dump() + " has a coordinate that is no whole number");
    else if (*numberAt(zone, "width") <= 0 || *numberAt(zone, "height") <= 0)
      add(ContentRule::ZoneForm, "zone " + zone.dump() + " has no area");
  }
  for (const json& spot : arrayAt(data, "helpObjects"))
    if (!numberAt(spot, "x") || !numberAt(spot, "y"))
      add(ContentRule::SpotForm, "spot " + spot.dump() + " has a centre that is no whole number");

  const json& names = objectAt(data, "animationNames");
  const ScenarioIndex index(data);
  for (const json& scenario : arrayAt(data, "scenarios")) {
    const std::string& where = textAt(scenario, "name");
    for (const json& step : arrayAt(scenario, "steps")) {
      if (textAt(step, "type") == "scenario") {
        const std::string& target = textAt(step, "scenarioName");
        if (!index.find(target))
          add(ContentRule::MissingScenario, "scenario " + inQuotes(where) + " jumps to missing " + inQuotes(target));
      } else if (const std::string& key = textAt(step, "animationName"); !key.empty() && !names.contains(key)) {
        add(ContentRule::StepKey, "scenario " + inQuotes(where) + " key " + inQuotes(key) + " is not in animationNames");
      }
    }
  }
  // The details from jumpCycles carry no data name; add() puts it in front.
  for (const ContentProblem& cycle : jumpCycles(index)) add(cycle.rule, cycle.detail);
  for (const std::string& required : requiredScenarios)
    if (!index.find(required)) add(ContentRule::MissingScenario, "no scenario " + inQuotes(required));
  return problems;
}

}  // namespace game

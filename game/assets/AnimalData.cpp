#include "game/assets/AnimalData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalDataValidator.h"
#include "game/assets/AnimalRules.h"
#include "game/assets/DataNumber.h"

namespace game {

using nlohmann::json;

namespace {

void traceLine(const std::string& line) { engine::trace("[ AnimalData ] : " + line); }

// The record of one loaded object. The object is held weakly: a store that lets it go, or a
// new store with its own copy, makes the record stale, and the next of() parses again.
struct CachedRecord {
  std::weak_ptr<nlohmann::json> object;
  AnimalDataPtr record;  // nullptr: the object broke a rule (traced once)
};

std::map<std::string, CachedRecord, std::less<>>& cache() {
  static std::map<std::string, CachedRecord, std::less<>> records;
  return records;
}

bool isSameObject(const std::weak_ptr<nlohmann::json>& held, const std::shared_ptr<nlohmann::json>& object) {
  return !held.owner_before(object) && !object.owner_before(held) && !held.expired();
}

// Readers of an object that play can use: a value of another form than the key's counts as
// absent, and absent keys give their defaults.
std::string textAt(const json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int numberAt(const json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() ? wholeNumber(*it).value_or(0) : 0;
}
bool flagAt(const json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_boolean() && it->get<bool>();
}
const json& listAt(const json& entry, const char* key) {
  static const json none = json::array();
  auto it = entry.find(key);
  return it != entry.end() && it->is_array() ? *it : none;
}
AnimalData::SoundMap namesAt(const json& data, const char* key) {
  AnimalData::SoundMap map;
  auto it = data.find(key);
  if (it == data.end() || !it->is_object()) return map;
  for (const auto& [name, value] : it->items())
    if (value.is_string()) map.emplace(name, value.get<std::string>());
  return map;
}

ScenarioStep::Kind stepKind(const std::string& type) {
  if (type == "loop") return ScenarioStep::Kind::Loop;
  if (type == "idle") return ScenarioStep::Kind::Idle;
  if (type == "scenario") return ScenarioStep::Kind::Scenario;
  if (type == "sequence") return ScenarioStep::Kind::Sequence;
  return ScenarioStep::Kind::Other;
}

}  // namespace

AnimalDataPtr AnimalData::read(const std::string& dataName, const json& data) {
  auto record = std::make_shared<AnimalData>();
  record->dataName = dataName;
  record->locationSounds = namesAt(data, "locationSounds");
  record->voiceSounds = namesAt(data, "voiceSounds");
  record->animationNames = namesAt(data, "animationNames");
  for (const json& entry : listAt(data, "touchObjects")) {
    TouchZone& zone = record->touchObjects.emplace_back();
    zone.type = textAt(entry, "type");
    zone.name = textAt(entry, "name");
    zone.animationName = textAt(entry, "animationName");
    zone.x = numberAt(entry, "x");
    zone.y = numberAt(entry, "y");
    zone.width = numberAt(entry, "width");
    zone.height = numberAt(entry, "height");
  }
  for (const json& entry : listAt(data, "helpObjects")) {
    auto spot = std::make_shared<HelpSpot>();
    spot->type = textAt(entry, "type");
    spot->x = numberAt(entry, "x");
    spot->y = numberAt(entry, "y");
    if (const int size = numberAt(entry, "size"); size > 0) spot->size = size;  // else the sparkle's own
    spot->showTimeout = std::max(0, numberAt(entry, "showTimeout"));
    spot->isSecondShow = flagAt(entry, "isSecondShow");
    record->helpObjects.push_back(std::move(spot));
  }
  for (const json& entry : listAt(data, "scenarios")) {
    ScenarioRecord& scenario = record->scenarios.emplace_back();
    scenario.name = textAt(entry, "name");
    for (const json& stepEntry : listAt(entry, "steps")) {
      ScenarioStep& step = scenario.steps.emplace_back();
      step.type = stepKind(textAt(stepEntry, "type"));
      step.animationName = textAt(stepEntry, "animationName");
      step.scenarioName = textAt(stepEntry, "scenarioName");
      step.frame = numberAt(stepEntry, "frame");
      step.playAndStop = flagAt(stepEntry, "playAndStop");
    }
  }
  return record;
}

namespace {

// What the scenes on an animal's data ask for; nothing for other objects.
std::vector<std::string> requiredScenarios(const std::string& dataName) {
  const AnimalRules* rules = AnimalRules::ofData(dataName);
  if (!rules) return {};
  std::vector<std::string> names = rules->animalScenarios;
  names.insert(names.end(), rules->otherScenarios.begin(), rules->otherScenarios.end());
  return names;
}

// An animal file's departures from its shipped form that play survives: one line, so that a
// changed file is noticed.
void traceIgnored(const std::string& dataName, const json& data) {
  const AnimalRules* rules = AnimalRules::ofData(dataName);
  if (!rules) return;
  const std::vector<ContentProblem> departures = AnimalDataValidator::validate(data, *rules);
  if (departures.empty()) return;
  traceLine(std::to_string(departures.size()) + " departure(s) from the shipped form ignored, the first: [" +
            ruleName(departures.front().rule) + "] " + departures.front().detail);
}

}  // namespace

const std::string* AnimalData::soundOf(const SoundMap& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

const ScenarioRecord* AnimalData::scenario(std::string_view name) const {
  for (const ScenarioRecord& entry : scenarios)
    if (entry.name == name) return &entry;
  return nullptr;
}

HelpSpotPtr AnimalData::helpSpot(std::string_view type) const {
  for (const HelpSpotPtr& spot : helpObjects)
    if (spot->type == type) return spot;
  return nullptr;
}

AnimalDataPtr AnimalData::parse(const std::string& dataName, const json& data) {
  const std::vector<ContentProblem> problems =
      AnimalDataValidator::playProblems(data, dataName, requiredScenarios(dataName));
  if (problems.empty()) {
    traceIgnored(dataName, data);
    return read(dataName, data);
  }
  for (const ContentProblem& problem : problems) traceLine(std::string("[") + ruleName(problem.rule) + "] " + problem.detail);
  return nullptr;
}

AnimalDataPtr AnimalData::of(const std::string& dataName) {
  const auto& store = GameGlobs::assets();
  std::shared_ptr<nlohmann::json> object = store ? store->getObject(dataName) : nullptr;
  if (!object) {
    traceLine("no data object \"" + dataName + "\" in the main asset store");
    return nullptr;
  }
  CachedRecord& cached = cache()[dataName];
  if (!isSameObject(cached.object, object)) cached = {object, parse(dataName, *object)};
  return cached.record;
}

void AnimalData::reset() { cache().clear(); }

}  // namespace game

/*
 * Turns a loaded data object into a typed record and keeps one result for each data name. A
 * request enters through of(), which fetches the object from the main asset store and compares it
 * with the one the cached result came from; only a different object goes on to parse(). That runs
 * the play checks first and calls read() when they find nothing; otherwise it traces the problems,
 * and its null result is cached too. The cache is one static map, so reset() affects every caller.
 */
#include "game/assets/AnimalData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalDataCheck.h"
#include "game/assets/DataFields.h"
#include "game/configs/AnimalTable.h"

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

// Compares control blocks, not addresses: the weak pointer keeps the old control block allocated,
// so a new object cannot be mistaken for a freed one at the same address. A fresh cache entry
// holds an empty pointer and matches no loaded object.
bool isSameObject(const std::weak_ptr<nlohmann::json>& held, const std::shared_ptr<nlohmann::json>& object) {
  return !held.owner_before(object) && !object.owner_before(held) && !held.expired();
}

// Readers of an object that play can use: a value of another form than the key's counts as
// absent, and absent keys give their defaults.
int numberOr0(const json& entry, const char* key) { return datafields::numberAt(entry, key).value_or(0); }
bool flagAt(const json& entry, const char* key) {
  const json* value = datafields::memberOf(entry, key);
  return value && value->is_boolean() && value->get<bool>();
}
AnimalData::SoundMap namesAt(const json& data, const char* key) {
  AnimalData::SoundMap map;
  for (const auto& [name, value] : datafields::objectAt(data, key).items())
    if (value.is_string()) map.emplace(name, value.get<std::string>());
  return map;
}

// Any other text becomes Other, so an unknown type does not refuse the file.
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
  for (const json& entry : datafields::arrayAt(data, "touchObjects")) {
    // The reference stays good because the vector does not grow again before this entry is filled.
    TouchZone& zone = record->touchObjects.emplace_back();
    zone.type = datafields::textAt(entry, "type");
    zone.name = datafields::textAt(entry, "name");
    zone.animationName = datafields::textAt(entry, "animationName");
    zone.x = numberOr0(entry, "x");
    zone.y = numberOr0(entry, "y");
    zone.width = numberOr0(entry, "width");
    zone.height = numberOr0(entry, "height");
  }
  for (const json& entry : datafields::arrayAt(data, "helpObjects")) {
    // Each read makes new spots, so a mark set on an earlier record's spot does not carry over to
    // a record parsed later.
    auto spot = std::make_shared<HelpSpot>();
    spot->type = datafields::textAt(entry, "type");
    spot->x = numberOr0(entry, "x");
    spot->y = numberOr0(entry, "y");
    if (const int size = numberOr0(entry, "size"); size > 0) spot->size = size;  // else the sparkle's own
    // A negative timeout is stored as 0, for example -5.
    spot->showTimeout = std::max(0, numberOr0(entry, "showTimeout"));
    spot->isSecondShow = flagAt(entry, "isSecondShow");
    record->helpObjects.push_back(std::move(spot));
  }
  for (const json& entry : datafields::arrayAt(data, "scenarios")) {
    ScenarioRecord& scenario = record->scenarios.emplace_back();
    scenario.name = datafields::textAt(entry, "name");
    for (const json& stepEntry : datafields::arrayAt(entry, "steps")) {
      ScenarioStep& step = scenario.steps.emplace_back();
      step.type = stepKind(datafields::textAt(stepEntry, "type"));
      step.animationName = datafields::textAt(stepEntry, "animationName");
      step.scenarioName = datafields::textAt(stepEntry, "scenarioName");
      step.frame = numberOr0(stepEntry, "frame");
      step.playAndStop = flagAt(stepEntry, "playAndStop");
    }
  }
  return record;
}

namespace {

// What the scenes on an animal's data ask for (its row's scene); nothing for other objects.
std::vector<std::string> requiredScenarios(const std::string& dataName) {
  // A name without a row in the table asks for no scenario; parse() then checks only what the
  // object itself contains.
  const AnimalRow* row = AnimalTable::byDataName(dataName);
  return row ? row->scene.requiredScenarios() : std::vector<std::string>{};
}

}  // namespace

// The pointer leads into the map itself and lasts as long as that entry. The map's transparent
// comparison finds a string_view without building a string.
const std::string* AnimalData::soundOf(const SoundMap& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// With two scenarios of one name the first wins. The result points into the vector, so it must not
// outlive the record or a change to that list.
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
      AnimalDataCheck::playProblems(data, dataName, requiredScenarios(dataName));
  if (problems.empty()) return read(dataName, data);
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
  // The first request for a name creates an empty entry here, which the comparison below then
  // treats as stale.
  CachedRecord& cached = cache()[dataName];
  if (!isSameObject(cached.object, object)) cached = {object, parse(dataName, *object)};
  return cached.record;
}

// Records already handed out live on with their holders; the next of() builds new ones.
void AnimalData::reset() { cache().clear(); }

}  // namespace game

#include "game/assets/AnimalData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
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

// Readers of a checked object: a value of the wrong form throws, so a record is never built
// half-valid even from an object the checks have not seen.
class Reader {
 public:
  static const json& member(const json& entry, const char* key, json::value_t type) {
    static const json none;
    if (!entry.is_object()) throw std::invalid_argument("an entry is not an object");
    auto it = entry.find(key);
    if (it == entry.end()) return none;
    if (it->type() != type)
      throw std::invalid_argument(std::string("\"") + key + "\" is of the wrong type in " + entry.dump());
    return *it;
  }
  static std::string text(const json& entry, const char* key) {
    const json& value = member(entry, key, json::value_t::string);
    return value.is_null() ? std::string() : value.get<std::string>();
  }
  static int number(const json& entry, const char* key, std::optional<int> fallback = std::nullopt) {
    if (entry.is_object() && !entry.contains(key) && fallback) return *fallback;
    const auto value = entry.is_object() && entry.contains(key) ? wholeNumber(entry[key]) : std::nullopt;
    if (!value) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number in " + entry.dump());
    return *value;
  }
  static bool flag(const json& entry, const char* key) {
    const json& value = member(entry, key, json::value_t::boolean);
    return !value.is_null() && value.get<bool>();
  }
  static const json& list(const json& data, const char* key) {
    if (!data.contains(key) || !data[key].is_array()) throw std::invalid_argument(std::string("needs the array \"") + key + "\"");
    return data[key];
  }
  static AnimalData::SoundMap names(const json& data, const char* key) {
    if (!data.contains(key) || !data[key].is_object())
      throw std::invalid_argument(std::string("needs the object \"") + key + "\"");
    AnimalData::SoundMap map;
    for (const auto& [name, value] : data[key].items()) {
      if (!value.is_string()) throw std::invalid_argument(std::string(key) + " \"" + name + "\" is not a text");
      map.emplace(name, value.get<std::string>());
    }
    return map;
  }
};

ScenarioStep::Kind stepKind(const std::string& type) {
  if (type == "sequence") return ScenarioStep::Kind::Sequence;
  if (type == "loop") return ScenarioStep::Kind::Loop;
  if (type == "idle") return ScenarioStep::Kind::Idle;
  if (type == "scenario") return ScenarioStep::Kind::Scenario;
  throw std::invalid_argument("the step type \"" + type + "\" is unknown");
}

AnimalDataPtr build(const std::string& dataName, const json& data) {
  if (!data.is_object()) throw std::invalid_argument("the data is not an object");
  auto record = std::make_shared<AnimalData>();
  record->dataName = dataName;
  record->locationSounds = Reader::names(data, "locationSounds");
  record->voiceSounds = Reader::names(data, "voiceSounds");
  record->animationNames = Reader::names(data, "animationNames");
  for (const json& entry : Reader::list(data, "touchObjects")) {
    TouchZone zone;
    zone.type = Reader::text(entry, "type");
    zone.name = Reader::text(entry, "name");
    zone.animationName = Reader::text(entry, "animationName");
    zone.x = Reader::number(entry, "x");
    zone.y = Reader::number(entry, "y");
    zone.width = Reader::number(entry, "width");
    zone.height = Reader::number(entry, "height");
    record->touchObjects.push_back(std::move(zone));
  }
  for (const json& entry : Reader::list(data, "helpObjects")) {
    auto spot = std::make_shared<HelpSpot>();
    spot->type = Reader::text(entry, "type");
    spot->x = Reader::number(entry, "x");
    spot->y = Reader::number(entry, "y");
    spot->size = Reader::number(entry, "size");
    spot->showTimeout = Reader::number(entry, "showTimeout", 0);
    spot->isSecondShow = Reader::flag(entry, "isSecondShow");
    record->helpObjects.push_back(std::move(spot));
  }
  for (const json& entry : Reader::list(data, "scenarios")) {
    ScenarioRecord scenario;
    scenario.name = Reader::text(entry, "name");
    for (const json& stepEntry : Reader::list(entry, "steps")) {
      ScenarioStep step;
      step.type = stepKind(Reader::text(stepEntry, "type"));
      step.animationName = Reader::text(stepEntry, "animationName");
      step.scenarioName = Reader::text(stepEntry, "scenarioName");
      step.frame = Reader::number(stepEntry, "frame", 0);
      step.playAndStop = Reader::flag(stepEntry, "playAndStop");
      scenario.steps.push_back(std::move(step));
    }
    record->scenarios.push_back(std::move(scenario));
  }
  return record;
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
  try {
    return build(dataName, data);
  } catch (const std::exception& e) {
    traceLine("\"" + dataName + "\": " + e.what());
    return nullptr;
  }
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

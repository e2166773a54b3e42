#include "AnimalDataValidator.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>

namespace content {

using nlohmann::json;

namespace {

const json& emptyArray() {
  static const json value = json::array();
  return value;
}
const json& emptyObject() {
  static const json value = json::object();
  return value;
}

const json& arrayAt(const json& data, const char* key) {
  return data.is_object() && data.contains(key) && data[key].is_array() ? data[key] : emptyArray();
}
const json& objectAt(const json& data, const char* key) {
  return data.is_object() && data.contains(key) && data[key].is_object() ? data[key] : emptyObject();
}
std::string textAt(const json& entry, const char* key) {
  return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                            : std::string();
}
bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
bool holdsIdleOrSleep(const std::string& key) {
  // The scenes' acceptance test is case-sensitive: "secondSleepTap" does not count.
  return key.find("idle") != std::string::npos || key.find("sleep") != std::string::npos;
}
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A decimal integer written as a JSON string, as every zone and spot number of these files is.
std::optional<int> decimalText(const json& entry, const char* key) {
  static const std::regex decimal("-?[0-9]{1,6}");
  if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
  const std::string text = entry[key].get<std::string>();
  if (!std::regex_match(text, decimal)) return std::nullopt;
  return std::stoi(text);
}

// The first entry of each scenario name, as the player looks them up.
class ScenarioIndex {
 public:
  explicit ScenarioIndex(const json& data) {
    for (const json& entry : arrayAt(data, "scenarios")) {
      const std::string name = textAt(entry, "name");
      if (!name.empty() && !m_entries.count(name)) m_entries[name] = &entry;
    }
  }
  const json* find(const std::string& name) const {
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second;
  }
  const std::map<std::string, const json*>& entries() const { return m_entries; }

 private:
  std::map<std::string, const json*> m_entries;
};

const json& stepsOf(const json* scenario) { return scenario ? arrayAt(*scenario, "steps") : emptyArray(); }

// The scenarios reachable from `start` through jumps, `start` included.
std::set<std::string> reachable(const ScenarioIndex& index, const std::vector<std::string>& start) {
  std::set<std::string> seen;
  std::vector<std::string> open(start.begin(), start.end());
  while (!open.empty()) {
    const std::string name = open.back();
    open.pop_back();
    const json* scenario = index.find(name);
    if (!scenario || !seen.insert(name).second) continue;
    for (const json& step : stepsOf(scenario))
      if (textAt(step, "type") == "scenario") open.push_back(textAt(step, "scenarioName"));
  }
  return seen;
}

// The step keys a player shows from the start of a scenario on when nothing interrupts it:
// the keys before the first scenario it comes back to, and the keys of the cycle it then
// repeats (empty when it ends, as a walk does).
struct Course {
  std::vector<std::string> leadIn;
  std::vector<std::string> cycle;
};

Course courseOf(const ScenarioIndex& index, const std::string& start) {
  std::vector<std::string> keys;
  std::map<std::string, size_t> enteredAt;
  std::string name = start;
  while (true) {
    if (auto it = enteredAt.find(name); it != enteredAt.end()) {
      return {std::vector<std::string>(keys.begin(), keys.begin() + static_cast<long>(it->second)),
              std::vector<std::string>(keys.begin() + static_cast<long>(it->second), keys.end())};
    }
    enteredAt[name] = keys.size();
    const json* scenario = index.find(name);
    std::string next;
    for (const json& step : stepsOf(scenario)) {
      if (textAt(step, "type") == "scenario") {
        next = textAt(step, "scenarioName");
        break;
      }
      keys.push_back(textAt(step, "animationName"));
    }
    if (next.empty() || !index.find(next)) return {keys, {}};
    name = next;
  }
}

// The usual form of a scenario by its name, "" when the name has none.
std::string usualShape(const std::string& name) {
  static const std::set<std::string> asleepReactions = {"sleepTap",     "foodTap", "secondFoodTap",
                                                        "thirdFoodTap", "careTap", "playTap"};
  static const std::set<std::string> awakeReactions = {"idleTap",     "eating", "secondEating",
                                                       "thirdEating", "care",   "play"};
  if (name == "sleep") return "sleep, sleep2, -> sleep";
  if (asleepReactions.count(name)) return name + ", -> sleep";
  if (name == "wakeUp") return "wakeUp, -> idle";
  if (awakeReactions.count(name)) return name + ", -> idle";
  if (name == "abilityToWalk") return "abilityToWalk, -> idle";
  if (name == "walk") return "loop walk";
  if (name == "funDefault") return "idle funDefault";
  if (name == "funPlay") return "fun, -> funDefault";
  return "";
}

// "idle": 2 to 13 idle clips in a fixed order, then back to its start.
bool isUsualIdle(const json* scenario) {
  const json& steps = stepsOf(scenario);
  if (steps.size() < 3 || steps.size() > 14) return false;
  for (size_t i = 0; i + 1 < steps.size(); ++i)
    if (textAt(steps[i], "type") != "sequence" || textAt(steps[i], "animationName").rfind("idle", 0) != 0) return false;
  const json& last = steps.back();
  return textAt(last, "type") == "scenario" && textAt(last, "scenarioName") == "idle";
}

class Checker {
 public:
  explicit Checker(std::string file) : m_file(std::move(file)) {}
  void add(ContentRule rule, const std::string& detail) {
    m_problems.push_back({rule, m_file.empty() ? detail : m_file + ": " + detail});
  }
  void append(const std::vector<ContentProblem>& problems) {
    for (const ContentProblem& p : problems) add(p.rule, p.detail);
  }
  std::vector<ContentProblem> take() { return std::move(m_problems); }

 private:
  std::string m_file;
  std::vector<ContentProblem> m_problems;
};

void checkSoundMap(Checker& check, const json& data, const char* key, ContentRule rule,
                   const std::map<std::string, std::string>& expected) {
  const json& map = objectAt(data, key);
  for (const auto& [name, sound] : expected) {
    if (!map.contains(name))
      check.add(rule, std::string(key) + " lacks " + inQuotes(name));
    else if (textAt(map, name.c_str()) != sound)
      check.add(rule, std::string(key) + " " + inQuotes(name) + " is " + map[name].dump() + ", not " + inQuotes(sound));
  }
  for (const auto& [name, value] : map.items())
    if (!expected.count(name)) check.add(rule, std::string(key) + " has the extra key " + inQuotes(name));
}

struct Rect {
  int x, y, width, height;
  bool operator==(const Rect&) const = default;
};

void checkZones(Checker& check, const json& data, const AnimalRules& rules) {
  std::vector<std::string> types;
  std::vector<Rect> rects;
  for (const json& zone : arrayAt(data, "touchObjects")) {
    const std::string type = textAt(zone, "type");
    types.push_back(type);
    const bool isFlower = type.rfind("flower", 0) == 0;
    for (const auto& [key, value] : zone.items()) {
      const bool known = key == "type" || key == "x" || key == "y" || key == "width" || key == "height" ||
                         (isFlower && key == "animationName");
      if (!known) check.add(ContentRule::ZoneForm, "zone " + inQuotes(type) + " has the key " + inQuotes(key));
    }
    const auto x = decimalText(zone, "x"), y = decimalText(zone, "y");
    const auto w = decimalText(zone, "width"), h = decimalText(zone, "height");
    if (type.empty() || !x || !y || !w || !h) {
      check.add(ContentRule::ZoneForm,
                "zone " + zone.dump() + " needs a type and x, y, width, height as decimal texts");
      continue;
    }
    if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *x + *w > AnimalDataValidator::CANVAS_WIDTH ||
        *y + *h > AnimalDataValidator::CANVAS_HEIGHT)
      check.add(ContentRule::ZoneForm, "zone " + zone.dump() + " leaves the design canvas");
    if (isFlower && textAt(zone, "animationName").empty())
      check.add(ContentRule::ZoneForm, "flower zone " + inQuotes(type) + " lacks its animationName");
    const Rect rect{*x, *y, *w, *h};
    // Where zones overlap the later one takes the tap; an "Extended" zone over its plain zone
    // would swallow the sleeping reactions. Only identical rectangles (one place, two types) share.
    for (size_t i = 0; i < rects.size(); ++i) {
      const Rect& r = rects[i];
      const bool apart = r.x + r.width <= rect.x || rect.x + rect.width <= r.x || r.y + r.height <= rect.y ||
                         rect.y + rect.height <= r.y;
      if (!apart && !(r == rect))
        check.add(ContentRule::ZoneOverlap, "zone " + inQuotes(type) + " partly covers zone " + inQuotes(types[i]));
    }
    rects.push_back(rect);
    if (auto it = rules.fixedZoneRects.find(type); it != rules.fixedZoneRects.end()) {
      const auto& [fx, fy, fw, fh] = it->second;
      if (!(rect == Rect{fx, fy, fw, fh}))
        check.add(ContentRule::FixedPlacement, "zone " + inQuotes(type) + " is not at its given rectangle");
    }
    if (auto it = rules.zoneAnimationNames.find(type);
        it != rules.zoneAnimationNames.end() && textAt(zone, "animationName") != it->second)
      check.add(ContentRule::FixedPlacement, "zone " + inQuotes(type) + " must name " + inQuotes(it->second));
  }
  if (types != rules.zoneTypes) check.add(ContentRule::ZoneOrder, "touch zone types differ from the expected list");
  const bool hasFunZone = contains(types, "fun");
  if (hasFunZone && !rules.hasFunObject) check.add(ContentRule::FunZone, "a fun zone in a scene without a fun object");
  if (!hasFunZone && rules.hasFunObject) check.add(ContentRule::FunZone, "the fun object has no zone");
}

void checkSpots(Checker& check, const json& data, const AnimalRules& rules) {
  std::vector<std::string> types;
  for (const json& spot : arrayAt(data, "helpObjects")) {
    const std::string type = textAt(spot, "type");
    types.push_back(type);
    // `showTimeout` stays at the hint's default and `isSecondShow` is set at run time.
    for (const auto& [key, value] : spot.items())
      if (key != "type" && key != "x" && key != "y" && key != "size")
        check.add(ContentRule::SpotForm, "spot " + inQuotes(type) + " has the key " + inQuotes(key));
    const auto x = decimalText(spot, "x"), y = decimalText(spot, "y"), size = decimalText(spot, "size");
    if (type.empty() || !x || !y || !size) {
      check.add(ContentRule::SpotForm, "spot " + spot.dump() + " needs a type and x, y, size as decimal texts");
      continue;
    }
    if (*x < 0 || *y < 0 || *x > AnimalDataValidator::CANVAS_WIDTH || *y > AnimalDataValidator::CANVAS_HEIGHT ||
        *size <= 0)
      check.add(ContentRule::SpotForm, "spot " + spot.dump() + " leaves the design canvas");
    if (auto it = rules.fixedSpots.find(type); it != rules.fixedSpots.end()) {
      const auto& [fx, fy, fs] = it->second;
      if (*x != fx || *y != fy || *size != fs)
        check.add(ContentRule::FixedPlacement, "spot " + inQuotes(type) + " is not at its given place");
    }
  }
  const bool prefixMatches = types.size() >= rules.helpTypes.size() &&
                             std::equal(rules.helpTypes.begin(), rules.helpTypes.end(), types.begin());
  if (!prefixMatches || (!rules.isHelpListOpen && types.size() != rules.helpTypes.size()))
    check.add(ContentRule::SpotOrder, "help spot types differ from the expected list");
  for (const std::string& hinted : rules.hintedSpotTypes)
    if (!contains(types, hinted)) check.add(ContentRule::HelpSpot, "no help spot of type " + inQuotes(hinted));
}

void checkEmptyTimelineKeys(Checker& check, const json& data, const AnimalRules& rules) {
  const json& names = objectAt(data, "animationNames");
  for (const std::string& key : rules.emptyTimelineKeys)
    if (!names.contains(key) || names[key] != "")
      check.add(ContentRule::EmptyTimelineKey, "animationNames " + inQuotes(key) + " must be \"\"");
  for (const auto& [key, value] : names.items())
    if (value == "" && !contains(rules.emptyTimelineKeys, key))
      check.add(ContentRule::EmptyTimelineKey, "animationNames " + inQuotes(key) + " is \"\" unexpectedly");
}

void checkShapes(Checker& check, const ScenarioIndex& index, const AnimalRules& rules) {
  for (const auto& [name, expected] : rules.shapes) {
    const json* scenario = index.find(name);
    if (scenario && AnimalDataValidator::describe(*scenario) != expected)
      check.add(ContentRule::Shape, "scenario " + inQuotes(name) + " is \"" + AnimalDataValidator::describe(*scenario) +
                                        "\", not \"" + expected + "\"");
  }
  for (const auto& [name, scenario] : index.entries()) {
    if (rules.shapes.count(name)) continue;
    const std::string usual = usualShape(name);
    const std::string actual = AnimalDataValidator::describe(*scenario);
    if (name == "idle" && !isUsualIdle(scenario))
      check.add(ContentRule::Shape, "scenario \"idle\" is \"" + actual + "\", not 2 to 13 idle clips and -> idle");
    else if (!usual.empty() && actual != usual)
      check.add(ContentRule::Shape, "scenario " + inQuotes(name) + " is \"" + actual + "\", not \"" + usual + "\"");
  }
}

// Only steps whose key holds "sleep" or "idle" accept taps, and a request waits for the running
// clip to end: so the animal must come to rest on such keys, its reactions must not use them, and
// none of its clips may be one that never ends.
void checkAnimalCourse(Checker& check, const ScenarioIndex& index, const AnimalRules& rules) {
  for (const std::string& name : rules.animalScenarios) {
    if (!index.find(name)) continue;
    const Course course = courseOf(index, name);
    for (const std::string& key : course.cycle)
      if (!holdsIdleOrSleep(key) && !contains(rules.restingKeysWithoutIdle, key))
        check.add(ContentRule::WaitingKey, "after " + inQuotes(name) + " the animal rests on " + inQuotes(key));
    if (!holdsIdleOrSleep(name))
      for (const std::string& key : course.leadIn)
        if (holdsIdleOrSleep(key))
          check.add(ContentRule::ReactionKey,
                    "reaction " + inQuotes(name) + " plays the tap-taking key " + inQuotes(key));
  }
  for (const std::string& name : reachable(index, rules.animalScenarios))
    for (const json& step : stepsOf(index.find(name)))
      if (textAt(step, "type") == "idle")
        check.add(ContentRule::IdleStep, "animal scenario " + inQuotes(name) + " holds the idle step " +
                                             inQuotes(textAt(step, "animationName")));
}

// The screen plays a location sound when a step with its key starts; the dog's "flower" entry is
// the one sound that its scene plays itself.
void checkSoundsPlay(Checker& check, const json& data) {
  std::set<std::string> stepKeys;
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps")) stepKeys.insert(textAt(step, "animationName"));
  for (const auto& [key, sound] : objectAt(data, "locationSounds").items())
    if (key != "flower" && !stepKeys.count(key))
      check.add(ContentRule::UnplayedSound, "location sound " + inQuotes(key) + " belongs to no step");
}

void checkWalk(Checker& check, const json& data, const ScenarioIndex& index) {
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps"))
      if (textAt(step, "animationName") == "walk" && textAt(step, "type") != "sequence" &&
          textAt(step, "type") != "loop")
        check.add(ContentRule::WalkEnds, "the \"walk\" step of " + inQuotes(textAt(scenario, "name")) + " never ends");
  if (!index.find("walk")) return;
  const Course course = courseOf(index, "walk");
  if (!contains(course.leadIn, "walk") && !contains(course.cycle, "walk"))
    check.add(ContentRule::WalkEnds, "the \"walk\" scenario never reaches a \"walk\" step");
}

}  // namespace

std::string AnimalDataValidator::describe(const json& scenario) {
  std::string out;
  for (const json& step : arrayAt(scenario, "steps")) {
    if (!out.empty()) out += ", ";
    const std::string type = textAt(step, "type");
    if (type == "scenario")
      out += "-> " + textAt(step, "scenarioName");
    else if (type == "sequence")
      out += textAt(step, "animationName");
    else
      out += type + " " + textAt(step, "animationName");
  }
  return out;
}

std::vector<ContentProblem> AnimalDataValidator::validateScenarios(const json& data,
                                                                   const std::vector<std::string>& requiredNames) {
  Checker check("");
  if (!data.is_object() || !data.contains("scenarios") || !data["scenarios"].is_array() ||
      !data.contains("animationNames") || !data["animationNames"].is_object()) {
    check.add(ContentRule::TopLevel, "needs a \"scenarios\" array and an \"animationNames\" object");
    return check.take();
  }
  const json& names = data["animationNames"];
  const ScenarioIndex index(data);
  std::set<std::string> seen, usedKeys;
  for (const json& scenario : data["scenarios"]) {
    const std::string name = textAt(scenario, "name");
    if (name.empty() || !scenario.contains("steps") || !scenario["steps"].is_array()) {
      check.add(ContentRule::StepForm, "scenario " + scenario.dump(-1).substr(0, 60) + " needs a name and steps");
      continue;
    }
    if (!seen.insert(name).second) check.add(ContentRule::DuplicateScenario, "two scenarios named " + inQuotes(name));
    const json& steps = scenario["steps"];
    if (steps.empty()) check.add(ContentRule::StepForm, "scenario " + inQuotes(name) + " has no steps");
    for (size_t i = 0; i < steps.size(); ++i) {
      const json& step = steps[i];
      const std::string type = textAt(step, "type");
      const std::string where = "scenario " + inQuotes(name) + " step " + std::to_string(i + 1);
      if (type == "scenario") {
        const std::string target = textAt(step, "scenarioName");
        if (target.empty())
          check.add(ContentRule::StepForm, where + " jumps without a scenarioName");
        else if (!index.find(target))
          check.add(ContentRule::MissingScenario, where + " jumps to missing " + inQuotes(target));
      } else if (type == "sequence" || type == "loop" || type == "idle") {
        const std::string key = textAt(step, "animationName");
        if (key.empty())
          check.add(ContentRule::StepForm, where + " has no animationName");
        else if (!names.contains(key))
          check.add(ContentRule::StepKey, where + " key " + inQuotes(key) + " is not in animationNames");
        else if (!names[key].is_string() || names[key] == "")
          check.add(ContentRule::EmptyTimeline, where + " key " + inQuotes(key) + " maps to no timeline");
        usedKeys.insert(key);
      } else {
        check.add(ContentRule::StepForm, where + " has the unknown type " + inQuotes(type));
      }
      // Nothing follows an "idle" step or a jump; the data writes "loop" only last, too.
      if (type != "sequence" && i + 1 < steps.size())
        check.add(ContentRule::StepForm, where + " (" + type + ") is not the last step");
    }
  }
  for (const auto& [name, scenario] : index.entries()) {
    std::set<std::string> chain;
    const json* at = scenario;
    std::string atName = name;
    while (at && !stepsOf(at).empty() && textAt(stepsOf(at)[0], "type") == "scenario") {
      if (!chain.insert(atName).second) {
        check.add(ContentRule::JumpCycle, "scenario " + inQuotes(name) + " jumps in a circle without a clip");
        break;
      }
      atName = textAt(stepsOf(at)[0], "scenarioName");
      at = index.find(atName);
    }
  }
  for (const std::string& required : requiredNames)
    if (!index.find(required)) check.add(ContentRule::MissingScenario, "no scenario " + inQuotes(required));
  for (const auto& [key, value] : names.items())
    if (value.is_string() && value != "" && !usedKeys.count(key))
      check.add(ContentRule::UnusedTimeline, "animationNames " + inQuotes(key) + " is played by no step");
  return check.take();
}

std::vector<ContentProblem> AnimalDataValidator::validate(const json& data, const AnimalRules& rules) {
  Checker check(rules.animal + "Data");
  static const std::vector<std::pair<const char*, bool>> topLevel = {{"locationSounds", false}, {"voiceSounds", false},
                                                                     {"animationNames", false}, {"touchObjects", true},
                                                                     {"helpObjects", true},     {"scenarios", true}};
  for (const auto& [key, isArray] : topLevel) {
    const bool ok = data.is_object() && data.contains(key) && (isArray ? data[key].is_array() : data[key].is_object());
    if (!ok)
      check.add(ContentRule::TopLevel, std::string("needs the ") + (isArray ? "array " : "object ") + inQuotes(key));
  }
  checkSoundMap(check, data, "locationSounds", ContentRule::LocationSounds, rules.locationSounds);
  checkSoundMap(check, data, "voiceSounds", ContentRule::VoiceSounds, rules.voiceSounds);
  checkZones(check, data, rules);
  checkSpots(check, data, rules);
  checkEmptyTimelineKeys(check, data, rules);

  std::vector<std::string> required = rules.animalScenarios;
  required.insert(required.end(), rules.otherScenarios.begin(), rules.otherScenarios.end());
  check.append(validateScenarios(data, required));

  const ScenarioIndex index(data);
  checkShapes(check, index, rules);
  checkAnimalCourse(check, index, rules);
  checkWalk(check, data, index);
  checkSoundsPlay(check, data);
  return check.take();
}

std::vector<std::string> AnimalDataValidator::requiredTimelines(const json& data) {
  const json& names = objectAt(data, "animationNames");
  std::set<std::string> timelines;
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps")) {
      const std::string key = textAt(step, "animationName");
      if (textAt(step, "type") != "scenario" && !key.empty() && !textAt(names, key.c_str()).empty())
        timelines.insert(textAt(names, key.c_str()));
    }
  return {timelines.begin(), timelines.end()};
}

}  // namespace content

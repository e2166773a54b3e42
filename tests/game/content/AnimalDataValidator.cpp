/*
 * Checks an animal's JSON data against content rules and returns the problems found as a list,
 * each one a rule with a readable detail. The shared rules fit any such data; validate() runs them
 * first and then compares the data with the expectations for one animal and its scene row. One
 * Checker is handed through the check functions, which only add to it, and take() moves the list
 * out at the end. A faulty zone or spot is reported by the shared rules and skipped by the
 * animal's own, so the later checks depend on the shared ones having run. Scenario checks follow
 * jumps through a ScenarioIndex and compare scenarios in the text form that describe() writes.
 */
#include "tests/game/content/AnimalDataValidator.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "game/assets/AnimalDataCheck.h"
#include "game/assets/DataFields.h"
#include "game/assets/ScenarioIndex.h"
#include "game/configs/AnimalTable.h"

namespace game {

using nlohmann::json;

namespace {

using namespace datafields;


bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
// The row's scene of the animal the rules are for: what its scenes ask of the file.
const SceneRow& sceneOf(const AnimalRules& rules) {
  // Static because the function returns a reference. An animal without a row gets this default
  // scene, so its rules still run.
  static const SceneRow none;
  const AnimalRow* row = AnimalTable::byName(rules.animal);
  return row ? row->scene : none;
}
// Matches anywhere in the key: "sleep2" and "sleepTap" count, "foodTap" does not.
bool holdsIdleOrSleep(const std::string& key) {
  // The scenes' acceptance test is case-sensitive: "secondSleepTap" does not count.
  return key.find("idle") != std::string::npos || key.find("sleep") != std::string::npos;
}
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A key that, when present, must hold a value of that JSON type.
bool isAbsentOr(const json& entry, const char* key, json::value_t type) {
  const json* value = memberOf(entry, key);
  return !value || value->type() == type;
}

const json& stepsOf(const json* scenario) { return ScenarioIndex::stepsOf(scenario); }

// The scenarios reachable from `start` through jumps, `start` included.
std::set<std::string> reachable(const ScenarioIndex& index, const std::vector<std::string>& start) {
  // Doubles as the result and as the guard against endless loops, since scenarios such as "idle"
  // jump back to themselves.
  std::set<std::string> seen;
  std::vector<std::string> open(start.begin(), start.end());
  while (!open.empty()) {
    const std::string name = open.back();
    open.pop_back();
    const json* scenario = index.find(name);
    // Names without a scenario are dropped before they are recorded, so a caller can look up each
    // returned name and use the result without a null test.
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

// Follows the jumps and splits the keys at the first scenario entered twice. From "sleepTap"
// (sleepTap, -> sleep) into "sleep" (sleep, sleep2, -> sleep) the keys are sleepTap, sleep,
// sleep2; "sleep" was entered at 1, so the lead-in is {sleepTap} and the cycle {sleep, sleep2}.
// The start must exist in the index, which both callers test first.
Course courseOf(const ScenarioIndex& index, const std::string& start) {
  std::vector<std::string> keys;
  // For each scenario, how many keys had been collected when it was entered: the split point if
  // the course comes back to it.
  std::map<std::string, size_t> enteredAt;
  std::string name = start;
  // Ends because each pass either returns or enters a scenario not entered before, and only names
  // found in the index are followed.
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
        // Steps behind a jump are not shown, so the first jump decides where the course goes.
        break;
      }
      keys.push_back(textAt(step, "animationName"));
    }
    // A jump to a missing scenario counts as an end here; validateScenarios() reports the missing
    // target.
    if (next.empty() || !index.find(next)) return {keys, {}};
    name = next;
  }
}

// The usual form of a scenario by its name, "" when the name has none.
std::string usualShape(const std::string& name) {
  // Reactions of the sleeping animal go back to "sleep", those of the waking one to "idle". The
  // returned texts are compared for equality with the output of describe(), so both must keep the
  // same separators and arrows.
  static const std::set<std::string> asleepReactions = {"sleepTap",     "foodTap", "secondFoodTap",
                                                        "thirdFoodTap", "careTap", "playTap"};
  static const std::set<std::string> awakeReactions = {"idleTap",     "eating", "secondEating",
                                                       "thirdEating", "care",   "play"};
  if (name == "sleep") return "sleep, sleep2, -> sleep";
  if (asleepReactions.count(name)) return name + ", -> sleep";
  if (name == "wakeUp") return "wakeUp, -> idle";
  if (awakeReactions.count(name)) return name + ", -> idle";
  if (name == "abilityToWalk") return "abilityToWalk, -> idle";
  // describe() puts the type before the key for steps other than sequences and jumps: this is one
  // step of type "loop" with the key "walk", and the next form is one step of type "idle" with the
  // key "funDefault".
  if (name == "walk") return "loop walk";
  if (name == "funDefault") return "idle funDefault";
  if (name == "funPlay") return "fun, -> funDefault";
  // checkShapes() takes "" as "no usual form" and accepts the scenario. "idle" also ends up here,
  // as its number of clips varies; isUsualIdle() judges it instead.
  return "";
}

// "idle": 2 to 13 idle clips in a fixed order, then back to its start.
bool isUsualIdle(const json* scenario) {
  const json& steps = stepsOf(scenario);
  // The jump at the end is counted too, so 2 to 13 clips make 3 to 14 steps. The lower bound also
  // guarantees that back() below has an element.
  if (steps.size() < 3 || steps.size() > 14) return false;
  // Stops before the last step, which must be the jump. rfind with position 0 is a prefix test:
  // "idle3" passes, "secondidle" does not.
  for (size_t i = 0; i + 1 < steps.size(); ++i)
    if (textAt(steps[i], "type") != "sequence" || textAt(steps[i], "animationName").rfind("idle", 0) != 0) return false;
  const json& last = steps.back();
  return textAt(last, "type") == "scenario" && textAt(last, "scenarioName") == "idle";
}

// Collects the problems of one run in the order they are found and puts the data name in front of
// each detail.
class Checker {
 public:
  explicit Checker(std::string file) : m_file(std::move(file)) {}
  void add(ContentRule rule, const std::string& detail) {
    // An empty name adds no prefix. validateScenarios() relies on this, so that its problems get
    // their prefix only once, from the checker that appends them.
    m_problems.push_back({rule, m_file.empty() ? detail : m_file + ": " + detail});
  }
  // Goes through add() so that problems from a nested run get this checker's prefix: "no scenario
  // ..." becomes "catData: no scenario ...".
  void append(const std::vector<ContentProblem>& problems) {
    for (const ContentProblem& p : problems) add(p.rule, p.detail);
  }
  // Moves the list out, so it belongs at the very end of a run.
  std::vector<ContentProblem> take() { return std::move(m_problems); }

 private:
  std::string m_file;
  std::vector<ContentProblem> m_problems;
};

// The comparison covers all four numbers; checkZones() uses it to tell two types sharing one place
// from a real overlap.
struct Rect {
  int x, y, width, height;
  bool operator==(const Rect&) const = default;
};

// ---- the shared rules ---------------------------------------------------------------------------

void checkRequiredScenarios(Checker& check, const ScenarioIndex& index, const std::vector<std::string>& names) {
  // An empty list of names asks for nothing, which is how validateShared() leaves this check out.
  for (const std::string& required : names)
    if (!index.find(required)) check.add(ContentRule::MissingScenario, "no scenario " + inQuotes(required));
}

// Reports each missing or wrongly typed section by itself and does not stop the run, so the checks
// that follow still meet data with sections missing.
void checkTopLevel(Checker& check, const json& data) {
  static const std::vector<std::pair<const char*, bool>> topLevel = {{"locationSounds", false}, {"voiceSounds", false},
                                                                     {"animationNames", false}, {"touchObjects", true},
                                                                     {"helpObjects", true},     {"scenarios", true}};
  for (const auto& [key, isArray] : topLevel) {
    // The contains() test has to come before data[key]: on a const json, operator[] with a missing
    // key is undefined behaviour. When the root is not an object, all six keys are reported.
    const bool ok = data.is_object() && data.contains(key) && (isArray ? data[key].is_array() : data[key].is_object());
    if (!ok)
      check.add(ContentRule::TopLevel, std::string("needs the ") + (isArray ? "array " : "object ") + inQuotes(key));
  }
}

// An empty text passes here; whether a timeline name may be empty is decided by
// checkEmptyTimelineKeys() and by the step checks.
void checkNameMaps(Checker& check, const json& data) {
  for (const char* key : {"locationSounds", "voiceSounds", "animationNames"})
    for (const auto& [name, value] : objectAt(data, key).items())
      if (!value.is_string()) check.add(ContentRule::NameForm, std::string(key) + " " + inQuotes(name) + " is not a text");
}

// The rectangle of a zone whose numbers are whole, or nothing.
std::optional<Rect> zoneRect(const json& zone) {
  // The callers dereference the result untested. They may do so only after zoneFault() returned
  // "", since it requires the same four numbers.
  const auto x = numberAt(zone, "x"), y = numberAt(zone, "y");
  const auto w = numberAt(zone, "width"), h = numberAt(zone, "height");
  if (!x || !y || !w || !h) return std::nullopt;
  return Rect{*x, *y, *w, *h};
}

// What keeps a zone or spot from being read, "" when nothing does: the checks that follow skip
// an entry with a fault, which the shared rules report.
std::string entryFault(const json& entry, std::initializer_list<const char*> numberKeys) {
  // The first fault found is returned, so an entry with several gets a single message.
  if (!entry.is_object()) return "is not an object";
  if (textAt(entry, "type").empty()) return "has no type";
  for (const char* key : numberKeys)
    if (!numberAt(entry, key)) return std::string(key) + " is not a whole number of at most six digits";
  return "";
}

// "name" and "animationName" may be absent but must be texts when present. An earlier fault is
// kept, and while one is set the members are not looked at, which matters when the entry is not
// even an object.
std::string zoneFault(const json& zone) {
  std::string fault = entryFault(zone, {"x", "y", "width", "height"});
  for (const char* key : {"name", "animationName"})
    if (fault.empty() && !isAbsentOr(zone, key, json::value_t::string)) fault = std::string(key) + " is not a text";
  return fault;
}

std::string spotFault(const json& spot) {
  std::string fault = entryFault(spot, {"x", "y", "size"});
  // An absent showTimeout passes. One that numberAt() cannot read turns into -1 and fails together
  // with the negative numbers, while 0 is accepted.
  if (fault.empty() && spot.contains("showTimeout") && numberAt(spot, "showTimeout").value_or(-1) < 0)
    fault = "showTimeout is not a whole number of at least 0";
  if (fault.empty() && !isAbsentOr(spot, "isSecondShow", json::value_t::boolean)) fault = "isSecondShow is not a boolean";
  return fault;
}

void checkZoneForms(Checker& check, const json& data) {
  for (const json& zone : arrayAt(data, "touchObjects")) {
    if (const std::string fault = zoneFault(zone); !fault.empty()) {
      check.add(ContentRule::ZoneForm, "zone " + zone.dump() + ": " + fault);
      // Keeps faulty zones away from the dereference of zoneRect() below.
      continue;
    }
    const Rect r = *zoneRect(zone);
    // A zone gets at most one of the two messages. Its far edges may lie exactly on the canvas
    // border: x + width equal to CANVAS_WIDTH is still inside.
    if (r.width <= 0 || r.height <= 0)
      check.add(ContentRule::ZoneForm, "zone " + zone.dump() + " has no area");
    else if (r.x < 0 || r.y < 0 || r.x + r.width > AnimalDataValidator::CANVAS_WIDTH ||
             r.y + r.height > AnimalDataValidator::CANVAS_HEIGHT)
      check.add(ContentRule::ZoneForm, "zone " + zone.dump() + " leaves the design canvas");
  }
}

void checkSpotForms(Checker& check, const json& data) {
  for (const json& spot : arrayAt(data, "helpObjects")) {
    if (const std::string fault = spotFault(spot); !fault.empty()) {
      check.add(ContentRule::SpotForm, "spot " + spot.dump() + ": " + fault);
      continue;
    }
    const int x = *numberAt(spot, "x"), y = *numberAt(spot, "y"), size = *numberAt(spot, "size");
    // Only the point x, y has to lie on the canvas, border included; the size is not added, so a
    // spot near the edge may reach past it.
    if (size <= 0)
      check.add(ContentRule::SpotForm, "spot " + spot.dump() + " has no size");
    else if (x < 0 || y < 0 || x > AnimalDataValidator::CANVAS_WIDTH || y > AnimalDataValidator::CANVAS_HEIGHT)
      check.add(ContentRule::SpotForm, "spot " + spot.dump() + " leaves the design canvas");
  }
}

void checkWalk(Checker& check, const json& data, const ScenarioIndex& index) {
  // Looks at the "walk" steps of all scenarios, not just of the one named "walk".
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps"))
      if (textAt(step, "animationName") == "walk" && textAt(step, "type") != "sequence" &&
          textAt(step, "type") != "loop")
        check.add(ContentRule::WalkEnds, "the \"walk\" step of " + inQuotes(textAt(scenario, "name")) + " never ends");
  // A file without a "walk" scenario passes here; if the scene requires one,
  // checkRequiredScenarios() reports it.
  if (!index.find("walk")) return;
  const Course course = courseOf(index, "walk");
  // The key may be shown once on the way or belong to a repeating cycle, so both halves of the
  // course are searched.
  if (!contains(course.leadIn, "walk") && !contains(course.cycle, "walk"))
    check.add(ContentRule::WalkEnds, "the \"walk\" scenario never reaches a \"walk\" step");
}

void checkShared(Checker& check, const json& data, const std::vector<std::string>& requiredScenarios) {
  checkTopLevel(check, data);
  checkNameMaps(check, data);
  checkZoneForms(check, data);
  checkSpotForms(check, data);
  // Checks the presence of "scenarios" and "animationNames" once more on its own, because it can
  // also be called alone. A file lacking one of them therefore gets a TopLevel problem from here
  // as well as from checkTopLevel().
  check.append(AnimalDataValidator::validateScenarios(data, requiredScenarios));
  checkWalk(check, data, ScenarioIndex(data));
}

// ---- an animal's own rules ----------------------------------------------------------------------

void checkSoundMap(Checker& check, const json& data, const char* key, ContentRule rule,
                   const std::map<std::string, std::string>& expected) {
  // Compares in both directions, first for missing or different sounds and then for extra keys, so
  // only a map equal to the expected one passes.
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

// The files write every number as a decimal text, and only the keys their readers take.
void checkWrittenForm(Checker& check, const json& entry, const char* what, ContentRule rule,
                      const std::vector<const char*>& numberKeys, const std::vector<const char*>& otherKeys) {
  const std::string type = textAt(entry, "type");
  for (const auto& item : entry.items()) {
    // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
    const std::string& key = item.key();
    const json& value = item.value();
    const bool isNumber = std::any_of(numberKeys.begin(), numberKeys.end(), [&](const char* k) { return key == k; });
    const bool isOther = std::any_of(otherKeys.begin(), otherKeys.end(), [&](const char* k) { return key == k; });
    // "type" only serves the message, while the two key lists decide. With "x" among the number
    // keys, "x": "120" passes, "x": 120 is reported for its form, and a key in neither list is
    // reported as such.
    if (!isNumber && !isOther)
      check.add(rule, std::string(what) + " " + inQuotes(type) + " has the key " + inQuotes(key));
    else if (isNumber && !value.is_string())
      check.add(rule, std::string(what) + " " + inQuotes(type) + " writes " + key + " as " + value.dump() +
                          ", not as a decimal text");
  }
}

void checkZones(Checker& check, const json& data, const AnimalRules& rules, const SceneRow& scene) {
  std::vector<std::string> types;
  std::vector<std::pair<std::string, Rect>> placed;
  for (const json& zone : arrayAt(data, "touchObjects")) {
    const std::string type = textAt(zone, "type");
    // Recorded before faulty zones are skipped, so that one bad number does not also make the list
    // of types look wrong.
    types.push_back(type);
    if (!zoneFault(zone).empty()) continue;  // reported by the shared rules
    // Flower zones may carry an "animationName", and must, as tested below. On other zones that
    // key is reported, and so is "name" on any zone, although zoneFault() accepts both as texts.
    const bool isFlower = type.rfind("flower", 0) == 0;
    if (isFlower)
      checkWrittenForm(check, zone, "zone", ContentRule::ZoneForm, {"x", "y", "width", "height"},
                       {"type", "animationName"});
    else
      checkWrittenForm(check, zone, "zone", ContentRule::ZoneForm, {"x", "y", "width", "height"}, {"type"});
    if (isFlower && textAt(zone, "animationName").empty())
      check.add(ContentRule::ZoneForm, "flower zone " + inQuotes(type) + " lacks its animationName");
    const Rect rect = *zoneRect(zone);
    // Where zones overlap the later one takes the tap; an "Extended" zone over its plain zone
    // would swallow the sleeping reactions. Only identical rectangles (one place, two types) share.
    for (const auto& [otherType, r] : placed) {
      // Zones that only touch are apart: one with x 0 and width 100 and its neighbour at x 100
      // give 100 <= 100. With the neighbour at x 99 they overlap if their heights meet too. A zone
      // lying wholly inside another is reported as well.
      const bool apart = r.x + r.width <= rect.x || rect.x + rect.width <= r.x || r.y + r.height <= rect.y ||
                         rect.y + rect.height <= r.y;
      if (!apart && !(r == rect))
        check.add(ContentRule::ZoneOverlap, "zone " + inQuotes(type) + " partly covers zone " + inQuotes(otherType));
    }
    // Added only after the comparison, so a zone is not compared with itself and each pair is
    // looked at once.
    placed.emplace_back(type, rect);
    // Only types listed in the rules are tied to a rectangle; the others may lie anywhere the
    // general checks allow.
    if (auto it = rules.fixedZoneRects.find(type); it != rules.fixedZoneRects.end()) {
      const auto& [fx, fy, fw, fh] = it->second;
      if (!(rect == Rect{fx, fy, fw, fh}))
        check.add(ContentRule::FixedPlacement, "zone " + inQuotes(type) + " is not at its given rectangle");
    }
    if (auto it = rules.zoneAnimationNames.find(type);
        it != rules.zoneAnimationNames.end() && textAt(zone, "animationName") != it->second)
      check.add(ContentRule::FixedPlacement, "zone " + inQuotes(type) + " must name " + inQuotes(it->second));
  }
  // An exact comparison: order, number and repeated types all count. The order matters because a
  // later zone takes the tap where two share a place.
  if (types != rules.zoneTypes) check.add(ContentRule::ZoneOrder, "touch zone types differ from the expected list");
  // The zone and the scene's fun object must come together; either one without the other is a
  // problem.
  const bool hasFunZone = contains(types, "fun");
  if (hasFunZone && !scene.hasFunObject) check.add(ContentRule::FunZone, "a fun zone in a scene without a fun object");
  if (!hasFunZone && scene.hasFunObject) check.add(ContentRule::FunZone, "the fun object has no zone");
}

void checkSpots(Checker& check, const json& data, const AnimalRules& rules) {
  std::vector<std::string> types;
  for (const json& spot : arrayAt(data, "helpObjects")) {
    const std::string type = textAt(spot, "type");
    // Like the zone types, recorded even for a spot that is then skipped as faulty.
    types.push_back(type);
    if (!spotFault(spot).empty()) continue;  // reported by the shared rules
    // `showTimeout` stays at the hint's default and `isSecondShow` is set at run time.
    checkWrittenForm(check, spot, "spot", ContentRule::SpotForm, {"x", "y", "size"}, {"type"});
    if (auto it = rules.fixedSpots.find(type); it != rules.fixedSpots.end()) {
      const auto& [fx, fy, fs] = it->second;
      if (*numberAt(spot, "x") != fx || *numberAt(spot, "y") != fy || *numberAt(spot, "size") != fs)
        check.add(ContentRule::FixedPlacement, "spot " + inQuotes(type) + " is not at its given place");
    }
  }
  // The size test must come first, because this form of std::equal reads as many elements from
  // types as helpTypes has.
  const bool prefixMatches = types.size() >= rules.helpTypes.size() &&
                             std::equal(rules.helpTypes.begin(), rules.helpTypes.end(), types.begin());
  // An open list may go on after the expected types, a closed one may not: with three types
  // expected and five spots present, the open list passes if the first three match, while the
  // closed one is reported.
  if (!prefixMatches || (!rules.isHelpListOpen && types.size() != rules.helpTypes.size()))
    check.add(ContentRule::SpotOrder, "help spot types differ from the expected list");
  // Here the position does not matter, so a hinted type may also stand in the extra part of an
  // open list.
  for (const std::string& hinted : rules.hintedSpotTypes)
    if (!contains(types, hinted)) check.add(ContentRule::HelpSpot, "no help spot of type " + inQuotes(hinted));
}

// The listed keys must be present with an empty text, and no other key may be empty. As
// validateScenarios() reports steps whose key maps to "", a listed key passes all checks only
// while no step plays it.
void checkEmptyTimelineKeys(Checker& check, const json& data, const AnimalRules& rules) {
  const json& names = objectAt(data, "animationNames");
  for (const std::string& key : rules.emptyTimelineKeys)
    if (!names.contains(key) || names[key] != "")
      check.add(ContentRule::EmptyTimelineKey, "animationNames " + inQuotes(key) + " must be \"\"");
  for (const auto& [key, value] : names.items())
    if (value == "" && !contains(rules.emptyTimelineKeys, key))
      check.add(ContentRule::EmptyTimelineKey, "animationNames " + inQuotes(key) + " is \"\" unexpectedly");
}

void checkUnusedTimelines(Checker& check, const json& data) {
  // Jumps play no timeline and are left out. Keys mapped to "" are not reported below, since
  // checkEmptyTimelineKeys() judges them.
  std::set<std::string> usedKeys;
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps"))
      if (textAt(step, "type") != "scenario") usedKeys.insert(textAt(step, "animationName"));
  for (const auto& [key, value] : objectAt(data, "animationNames").items())
    if (value.is_string() && value != "" && !usedKeys.count(key))
      check.add(ContentRule::UnusedTimeline, "animationNames " + inQuotes(key) + " is played by no step");
}

void checkShapes(Checker& check, const ScenarioIndex& index, const AnimalRules& rules) {
  // A form given in the rules replaces the usual one. A scenario that is absent is passed over
  // here, as its absence is a matter for the required names.
  for (const auto& [name, expected] : rules.shapes) {
    const json* scenario = index.find(name);
    if (scenario && AnimalDataValidator::describe(*scenario) != expected)
      check.add(ContentRule::Shape, "scenario " + inQuotes(name) + " is \"" + AnimalDataValidator::describe(*scenario) +
                                        "\", not \"" + expected + "\"");
  }
  for (const auto& [name, scenario] : index.entries()) {
    // Without this, a scenario whose rules allow a special form would be measured against the
    // usual one too.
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
void checkAnimalCourse(Checker& check, const ScenarioIndex& index, const AnimalRules& rules, const SceneRow& scene) {
  for (const std::string& name : scene.animalScenarios) {
    // courseOf() needs a start that exists.
    if (!index.find(name)) continue;
    const Course course = courseOf(index, name);
    // The cycle is what the animal keeps showing when left alone. "foodTap" in its usual form ends
    // in the cycle sleep, sleep2 and passes; a cycle on other keys passes only if
    // restingKeysWithoutIdle lists them. A course that ends has no cycle and nothing to test.
    for (const std::string& key : course.cycle)
      if (!holdsIdleOrSleep(key) && !contains(rules.restingKeysWithoutIdle, key))
        check.add(ContentRule::WaitingKey, "after " + inQuotes(name) + " the animal rests on " + inQuotes(key));
    // Scenarios such as "sleepTap" or "idleTap" are exempt, for example because the clip of
    // "sleepTap" bears the same name and so contains "sleep" itself.
    if (!holdsIdleOrSleep(name))
      for (const std::string& key : course.leadIn)
        if (holdsIdleOrSleep(key))
          check.add(ContentRule::ReactionKey,
                    "reaction " + inQuotes(name) + " plays the tap-taking key " + inQuotes(key));
  }
  // Includes scenarios reached only through jumps. The names form a set, so a step shared by
  // several reactions is reported once.
  for (const std::string& name : reachable(index, scene.animalScenarios))
    for (const json& step : stepsOf(index.find(name)))
      if (textAt(step, "type") == "idle")
        check.add(ContentRule::IdleStep, "animal scenario " + inQuotes(name) + " holds the idle step " +
                                             inQuotes(textAt(step, "animationName")));
}

// The screen plays a location sound when a step with its key starts; the dog's "flower" entry is
// the one sound that its scene plays itself.
void checkSoundsPlay(Checker& check, const json& data) {
  // Filled from all scenarios, so a sound counts as played even if the animal's own scenarios do
  // not lead to its step.
  std::set<std::string> stepKeys;
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps")) stepKeys.insert(textAt(step, "animationName"));
  for (const auto& [key, sound] : objectAt(data, "locationSounds").items())
    if (key != "flower" && !stepKeys.count(key))
      check.add(ContentRule::UnplayedSound, "location sound " + inQuotes(key) + " belongs to no step");
}

}  // namespace

// Writes the steps in a compact form: two sequences and a jump give "sleep, sleep2, -> sleep", a
// looped step gives "loop walk". usualShape() and the shapes in the rules are compared with this
// text literally, so a change here must be made there too. "frame" and "playAndStop" do not
// appear, hence shape checks say nothing about them.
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
  // Everything below reads both members directly, so without them the run has to stop here.
  if (!data.is_object() || !data.contains("scenarios") || !data["scenarios"].is_array() ||
      !data.contains("animationNames") || !data["animationNames"].is_object()) {
    check.add(ContentRule::TopLevel, "needs a \"scenarios\" array and an \"animationNames\" object");
    return check.take();
  }
  const json& names = data["animationNames"];
  const ScenarioIndex index(data);
  std::set<std::string> seen;
  for (const json& scenario : data["scenarios"]) {
    const std::string name = textAt(scenario, "name");
    if (name.empty() || !scenario.contains("steps") || !scenario["steps"].is_array()) {
      // Written without indentation and cut to 60 characters, as a scenario without a name can
      // only be recognised by its beginning.
      check.add(ContentRule::StepForm, "scenario " + scenario.dump(-1).substr(0, 60) + " needs a name and steps");
      continue;
    }
    // A second scenario of the same name is reported but still has its steps checked.
    if (!seen.insert(name).second) check.add(ContentRule::DuplicateScenario, "two scenarios named " + inQuotes(name));
    const json& steps = scenario["steps"];
    if (steps.empty()) check.add(ContentRule::StepForm, "scenario " + inQuotes(name) + " has no steps");
    for (size_t i = 0; i < steps.size(); ++i) {
      const json& step = steps[i];
      const std::string& type = textAt(step, "type");
      // A lambda, so that the text is built only when there is something to report. Steps are
      // counted from 1 in messages.
      auto where = [&] { return "scenario " + inQuotes(name) + " step " + std::to_string(i + 1); };
      if (type == "scenario") {
        const std::string target = textAt(step, "scenarioName");
        // Targets are looked up in the index of the whole file, so a jump may lead to a scenario
        // written further down.
        if (target.empty())
          check.add(ContentRule::StepForm, where() + " jumps without a scenarioName");
        else if (!index.find(target))
          check.add(ContentRule::MissingScenario, where() + " jumps to missing " + inQuotes(target));
      } else if (type == "sequence" || type == "loop" || type == "idle") {
        const std::string key = textAt(step, "animationName");
        if (key.empty())
          check.add(ContentRule::StepForm, where() + " has no animationName");
        else if (!names.contains(key))
          check.add(ContentRule::StepKey, where() + " key " + inQuotes(key) + " is not in animationNames");
        else if (!names[key].is_string() || names[key] == "")
          check.add(ContentRule::EmptyTimeline, where() + " key " + inQuotes(key) + " maps to no timeline");
        // A missing frame counts as 0 and passes; one that is present but unreadable leaves the
        // optional empty and fails.
        const auto frame = step.contains("frame") ? numberAt(step, "frame") : 0;
        if (!frame || *frame < 0 || !isAbsentOr(step, "playAndStop", json::value_t::boolean))
          check.add(ContentRule::StepForm, where() + " needs a whole frame of at least 0 and a boolean playAndStop");
      } else {
        check.add(ContentRule::StepForm, where() + " has the unknown type " + inQuotes(type));
      }
      // Nothing follows an "idle" step or a jump; the data writes "loop" only last, too.
      if (type != "sequence" && i + 1 < steps.size())
        check.add(ContentRule::StepForm, where() + " (" + type + ") is not the last step");
    }
  }
  check.append(AnimalDataCheck::jumpCycles(index));
  checkRequiredScenarios(check, index, requiredNames);
  return check.take();
}

std::vector<ContentProblem> AnimalDataValidator::validateShared(const json& data, const std::string& dataName) {
  Checker check(dataName);
  // No names are required, as these depend on an animal's scene; jumps to missing scenarios are
  // still reported.
  checkShared(check, data, {});
  return check.take();
}

std::vector<ContentProblem> AnimalDataValidator::validate(const json& data, const AnimalRules& rules) {
  // The prefix is the data name: the animal "cat" gives "catData".
  Checker check(rules.animal + "Data");
  const SceneRow& scene = sceneOf(rules);
  const std::vector<std::string> required = scene.requiredScenarios();
  checkShared(check, data, required);

  checkSoundMap(check, data, "locationSounds", ContentRule::LocationSounds, rules.locationSounds);
  checkSoundMap(check, data, "voiceSounds", ContentRule::VoiceSounds, rules.voiceSounds);
  checkZones(check, data, rules, scene);
  checkSpots(check, data, rules);
  checkEmptyTimelineKeys(check, data, rules);
  checkUnusedTimelines(check, data);

  const ScenarioIndex index(data);
  checkShapes(check, index, rules);
  checkAnimalCourse(check, index, rules, scene);
  checkSoundsPlay(check, data);
  return check.take();
}

std::vector<std::string> AnimalDataValidator::requiredTimelines(const json& data) {
  const json& names = objectAt(data, "animationNames");
  // Holds timeline names, not step keys, sorted and without repeats: two keys mapped to the same
  // timeline give one entry.
  std::set<std::string> timelines;
  for (const json& scenario : arrayAt(data, "scenarios"))
    for (const json& step : arrayAt(scenario, "steps")) {
      const std::string key = textAt(step, "animationName");
      // Leaves out jumps and keys that are empty, unknown or mapped to "", so the result contains
      // no empty name.
      if (textAt(step, "type") != "scenario" && !key.empty() && !textAt(names, key.c_str()).empty())
        timelines.insert(textAt(names, key.c_str()));
    }
  return {timelines.begin(), timelines.end()};
}

}  // namespace game

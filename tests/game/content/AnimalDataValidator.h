#pragma once
// Checks the authored data files that the scenario player and the animal scenes read. The game
// itself never validates them (a broken file only shows as a scene that stops taking taps), so
// these checks are what keeps the shipped files honest.
//
// What a scene needs of its animal's file lives in `AnimalRules`; the validator knows the rules
// shared by every file (value forms, the scenario player's invariants, the usual scenario shapes,
// which step keys accept taps).
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentProblem.h"

namespace content {

struct AnimalRules {
  std::string animal;                               // "cat"; the file is "catData.json"
  std::vector<std::string> zoneTypes;               // every touch zone type, in file order
  std::vector<std::string> helpTypes;               // help spot types, in file order
  bool isHelpListOpen = false;                      // further spots of our own may follow `helpTypes`
  std::vector<std::string> animalScenarios;         // scenarios the scene requests of the animal object
  std::vector<std::string> otherScenarios;          // ... of its fun objects, visitors, clouds
  std::vector<std::string> hintedSpotTypes;         // spot types of every action the scene can hint
  std::vector<std::string> emptyTimelineKeys;       // keys that map to "" and no step names
  std::vector<std::string> restingKeysWithoutIdle;  // resting keys the scene accepts taps on itself
  std::map<std::string, std::string> shapes;        // exact forms of scenarios off the usual shape
  bool hasFunObject = true;
  std::map<std::string, std::string> locationSounds;
  std::map<std::string, std::string> voiceSounds;
  std::map<std::string, std::array<int, 4>> fixedZoneRects;  // type -> x, y, width, height
  std::map<std::string, std::array<int, 3>> fixedSpots;      // type -> x, y, size
  std::map<std::string, std::string> zoneAnimationNames;     // type -> `animationName` of the entry
};

class AnimalDataValidator {
 public:
  static constexpr int CANVAS_WIDTH = 1920;
  static constexpr int CANVAS_HEIGHT = 1080;

  // Every problem of one animal data file; empty when it holds to all rules.
  static std::vector<ContentProblem> validate(const nlohmann::json& data, const AnimalRules& rules);

  // The scenario player's invariants, for any data object it reads: every played, queued or
  // jumped-to scenario exists, every step key maps to a timeline, jumps reach a clip.
  static std::vector<ContentProblem> validateScenarios(const nlohmann::json& data,
                                                       const std::vector<std::string>& requiredNames);

  // Every timeline name the file's steps play, sorted, each once: what the animal's bundle must hold.
  static std::vector<std::string> requiredTimelines(const nlohmann::json& data);

  // A scenario in short form: "sleep, sleep2, -> sleep"; "loop walk"; "idle funDefault".
  static std::string describe(const nlohmann::json& scenario);
};

}  // namespace content

#pragma once
// The exact content of each animal's shipped data file that the content tests hold it to,
// beyond the rules every data file keeps: the touch zone and help spot types in file order, the
// two sound maps its game screen plays, the scenarios that leave the usual shape, and the few
// places and keys that the scene's code depends on. The scenarios the scene asks for and whether
// it has a fun object are the animal's row's (AnimalTable). One entry per animal, keyed by its
// name ("cat"); its data object is the name followed by "Data" ("catData").
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AnimalRules {
  std::string animal;                               // "cat"; the file is "catData.json"
  std::vector<std::string> zoneTypes;               // every touch zone type, in file order
  std::vector<std::string> helpTypes;               // help spot types, in file order
  bool isHelpListOpen = false;                      // further spots of our own may follow `helpTypes`
  std::vector<std::string> hintedSpotTypes;         // spot types of every action the scene can hint
  std::vector<std::string> emptyTimelineKeys;       // keys that map to "" and no step names
  std::vector<std::string> restingKeysWithoutIdle;  // resting keys the scene accepts taps on itself
  std::map<std::string, std::string> shapes;        // exact forms of scenarios off the usual shape
  std::map<std::string, std::string> locationSounds;
  std::map<std::string, std::string> voiceSounds;
  std::map<std::string, std::array<int, 4>> fixedZoneRects;  // type -> x, y, width, height
  std::map<std::string, std::array<int, 3>> fixedSpots;      // type -> x, y, size
  std::map<std::string, std::string> zoneAnimationNames;     // type -> `animationName` of the entry

  // The fourteen animals' rules, in alphabetical order of the animal.
  static const std::vector<AnimalRules>& all();
  // The rules of an animal ("cat"), or nullptr for a name that is none of the fourteen.
  static const AnimalRules* of(std::string_view animal);
  // The rules of an animal's data object ("catData"), or nullptr for any other object.
  static const AnimalRules* ofData(std::string_view dataName);
};

}  // namespace game

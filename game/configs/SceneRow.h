#pragma once
// What an animal's scene does that is data, one part of the animal's row (AnimalTable). The
// base location acts on it, so a scene class of its own holds only behaviour that differs.
// The defaults are the base scene's.
#include <string>
#include <vector>

namespace game {

struct SceneRow {
  // A tap on a larger second zone ("foodExtended") while the animal sleeps is dropped whole;
  // awake it stands for the plain type ("food"), or for a food drawn at random.
  struct ExtendedZones {
    bool isUsed = false;                   // false: such types go on like any other
    std::vector<std::string> foodChoices;  // non-empty: the plain type becomes one of these, each as likely
    std::string choiceOnlyFor;             // non-empty: only this plain type is drawn for
  };

  // The actions whose steps must start before the animal may walk.
  std::vector<std::string> necessaryActions = {"wakeUp", "eating", "secondEating", "care"};
  bool hasFunObject = true;  // a fun object that rests in "funDefault" and plays "funPlay" when tapped
  ExtendedZones extendedZones;
  // The ability-to-walk clip is not requested again once its step has started.
  bool abilityClipPlaysOnce = false;
  // The scenarios the scene asks of the animal object and of its other objects (fun objects,
  // visitors, clouds): the animal's data file must hold each, or the scene cannot be played.
  std::vector<std::string> animalScenarios;
  std::vector<std::string> otherScenarios;

  // Both lists, the animal's first: every scenario the data file must hold.
  std::vector<std::string> requiredScenarios() const {
    std::vector<std::string> names = animalScenarios;
    names.insert(names.end(), otherScenarios.begin(), otherScenarios.end());
    return names;
  }
};

}  // namespace game

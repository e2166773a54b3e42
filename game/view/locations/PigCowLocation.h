#pragma once
// The scene of the pig and the cow: the "animal" zone is the cow and "animalPig" the pig, each
// with its own sleep and idle reaction; both reactions keep taps accepted while they play. The
// extended food zones count as the plain ones while awake and do nothing while asleep.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class PigCowLocation : public AnimalLocation {
 public:
  using AnimalLocation::AnimalLocation;

 protected:
  void animalSleepingStatesHandler(const std::string& type) override;
  void animalActiveStatesHandler(const std::string& type) override;

 private:
  static constexpr const char* ANIMAL_PIG = "animalPig";
  static constexpr const char* IDLE_TAP_PIG = "idleTapPig";
  static constexpr const char* SLEEP_TAP_PIG = "sleepTapPig";
};

}  // namespace game

#pragma once
// The mouse's scene, which a cat visits once the mouse may walk. Awake, a tap on the mouse
// plays "idleTap"; a tap on the larger food zone gives one of the two foods at random, one
// half each, and is dropped while the mouse sleeps.
#include <string>
#include <vector>

#include "game/view/locations/VisitedLocation.h"

namespace game {

class MouseLocation : public VisitedLocation {
 public:
  using VisitedLocation::VisitedLocation;

 protected:
  void onLoadedBundle() override;
  void animalActiveStatesHandler(const std::string& type) override;
};

}  // namespace game

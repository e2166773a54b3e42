#pragma once
// The woodpecker's scene: the bird alone with its hint. A tap on the extended food zone while
// it is awake feeds one of its three foods, each with chance 1/3; asleep it does nothing.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class PeckerLocation : public AnimalLocation {
 public:
  explicit PeckerLocation(LocationParams params);

  void onTouched(const std::string& type) override;

 protected:
  void onLoadedBundle() override;
  std::string extendedZoneType(const std::string& plainType) override;

 private:
  const std::vector<std::string> m_foodTypes = {"food", "secondFood", "thirdFood"};
};

}  // namespace game

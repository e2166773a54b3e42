#pragma once
// The sheep's scene. The extended zones count as their plain zones while the sheep is awake,
// except that the extended second food feeds the first or the second food with equal chance;
// asleep they do nothing.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class SheepLocation : public AnimalLocation {
 public:
  explicit SheepLocation(LocationParams params);

  void onTouched(const std::string& type) override;

 protected:
  std::string extendedZoneType(const std::string& plainType) override;

 private:
  const std::vector<std::string> m_foodTypes = {"food", "secondFood"};
};

}  // namespace game

#pragma once
// The dog's scene: flowers from its data's "flower" zones, which bloom at a tap whatever the dog
// does (the last one stands in front of the dog); one bowl under both food zones; and the
// ability clip, a cat that comes once, after which the with-cat reactions answer the dog's
// zones. A flower without its textures is left out with a trace; the others keep their zones.
#include <vector>

#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/locations/AnimalLocation.h"

namespace game {

class DogLocation : public AnimalLocation {
 public:
  static constexpr float FLOWER_FPS = 20;
  static constexpr const char* FLOWER_BLOOMS_SCENARIO = "flowerBloomsScenario";

  using AnimalLocation::AnimalLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;
  // The ability state refuses taps here.
  bool acceptsTaps() const override { return isIdleOrSleepStateActive(); }

  // Read-outs for tests. A flower left out holds nullptr at its place in data order.
  const std::vector<AssetAnimationPtr>& flowersAnimations() const { return m_flowersAnimations; }
  int currentFoodId() const { return m_currentFoodId; }
  bool isFirstEating() const { return m_isFirstEating; }
  bool isAnimationsWithCatNeeded() const { return m_isAnimationsWithCatNeeded; }

 protected:
  void onLoadedBundle() override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onCurrentAnimationChangedHandler(const std::string& name) override;
  HelpSpotPtr getHelpObjectParams(const std::string& name) override;

 private:
  static constexpr const char* EATING_WITH_CAT = "eatingWithCat";
  static constexpr const char* SECOND_EATING_WITH_CAT = "secondEatingWithCat";
  static constexpr const char* IDLE_TAP_WITH_CAT = "idleTapWithCat";

  void addFlowersAnimations();
  // The flower of that zone, or nullptr (traced) when its textures cannot carry the bloom.
  AssetAnimationPtr addFlower(const TouchZone& zone);
  void onFlowerTouchedHandler(const std::string& type);
  void animalActiveStatesWithAbilityToWalkHandler(const std::string& type);
  // Flips the food alternation; true when this tap gives the second meal.
  bool isSecondMealNext();

  std::vector<AssetAnimationPtr> m_flowersAnimations;  // in data order, one place per flower zone
  int m_currentFoodId = 0;
  bool m_isFirstEating = false;             // a food tap was accepted before the cat came
  bool m_isAnimationsWithCatNeeded = false;  // the ability clip has played to its end
};

}  // namespace game

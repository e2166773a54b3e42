#pragma once
// The rabbit's scene: the beetle (its fun object, 300 design pixels higher), the rabbit and the
// hint, bottom to top. The beetle comes, waits for a tap, runs off and comes back 2000 to
// 3500 ms later, for the whole visit. The rabbit's eating leads straight into its ability clip
// and a loop it never leaves; from then on only the walk tap counts, and only in that loop.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class RabbitLocation : public AnimalLocation {
 public:
  static constexpr double FUN_RAISE = 300;  // design pixels
  static constexpr std::uint32_t FUN_RETURN_TIMEOUT = 2000;
  static constexpr std::uint32_t FUN_RETURN_SPREAD = 1500;

  using AnimalLocation::AnimalLocation;

  void onTouched(const std::string& type) override;
  void removeAll() override;

  const std::string& funState() const { return m_funState; }  // read-out for tests

 protected:
  void onLoadedBundle() override;
  void animalActiveStatesHandler(const std::string& type) override;
  void onCurrentFunAnimationChanged(const std::string& name) override;
  void setAbilityToWalkAnimationTimeout() override;
  bool isAbilityToWalkStateActive() const override;

 private:
  static constexpr const char* ABILITY_TO_WALK_LOOP = "abilityToWalkLoop";
  static constexpr const char* FUN_PLAYING_STOP = "funPlayingStop";
  static constexpr const char* FUN_DEFAULT_STOP = "funDefaultStop";

  void startFunDefault();

  std::string m_funState = "default";  // the key of the beetle's last step start
};

}  // namespace game

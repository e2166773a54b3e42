#pragma once
// The choice screen's scene: the awake loops of the animals completed in this play-through,
// and a sparkle hint that keeps pointing at a random animal not yet completed. One bundle
// serves every awake animal, loaded only when at least one is completed; with none the scene
// is ready at once, inside its constructor. The hint cycle starts once the scene is ready (also
// after a failed load, traced) and runs on freezable timeouts. After removeAll, or once the
// scene is disposed, a late bundle does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "game/assets/HelpSpot.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/locations/BundleScene.h"
#include "game/view/locations/HelpTimer.h"
#include "game/view/locations/ScenarioAnimation.h"

namespace game {

struct ChoiceLocationParams {
  std::string bundlePath;         // relative to the installed directory
  std::string animationDataName;  // "choiceAnimalsData"
  std::function<void()> callback;  // once: the scene is ready
  std::vector<std::string> completedActions;
  std::vector<std::string> uncompletedLocations;
};

class ChoiceAnimalsLocation : public BundleScene {
 public:
  static constexpr std::uint32_t HELP_DELAY = 1000;           // ms from the cycle's start to a hint
  static constexpr std::uint32_t HELP_REMOVE_TIMEOUT = 2500;  // ms from a hint to its removal
  static constexpr std::int32_t HELP_SHOW_TIMEOUT = 2000;     // ms from a hint to its fade-out

  explicit ChoiceAnimalsLocation(ChoiceLocationParams params);

  void removeAll() override;

  // Read-outs for the screen and tests.
  const std::vector<ScenarioAnimationPtr>& animalsAnimations() const { return m_animalsAnimations; }
  bool isBundleLoading() const { return m_isBundleLoading; }
  HelpParticles* helpParticles() const { return m_helpParticles.get(); }
  const std::vector<HelpSpotPtr>& helpObjectsParams() const { return m_helpObjectsParams; }

 private:
  void loadAnimationBundle();
  void onLoadedBundle();
  void addAnimalsAnimations();
  void addHelpParticles();
  void setHelpActionsTimeout();
  void showHelpActions();
  void removeHelpActions();
  HelpSpotPtr getHelpObjectParams(const std::string& name) const;

  ChoiceLocationParams m_params;
  std::vector<std::string> m_completedActions;
  std::vector<std::string> m_uncompletedActions;
  AnimalDataPtr m_data;
  std::vector<HelpSpotPtr> m_helpObjectsParams;  // the record's own spots
  std::vector<ScenarioAnimationPtr> m_animalsAnimations;
  HelpParticlesPtr m_helpParticles;
  HelpTimer m_helpTimer;  // the hint cycle: a show, then its removal, then the next arming
  bool m_isBundleLoading = false;
};

using ChoiceAnimalsLocationPtr = std::shared_ptr<ChoiceAnimalsLocation>;

}  // namespace game

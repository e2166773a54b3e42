#pragma once
// Plays named scenarios of an animation bundle: each step one clip, shown one after the
// other in this container. Tells its owner when each step starts (onCurrentAnimationChanged,
// with the step key) and each time a step's clip plays to its end (onCurrentAnimationCompleted),
// and holds one queued scenario that starts only at the end of the shown clip, so that a
// reaction never cuts a running clip.
//
// The scenarios and the key → timeline map come from a typed data record (AnimalData). Clips
// are drawn in design pixels and placed as the design canvas lies on the screen.
//
// An owner may tear the player down (removeAll, dispose, or drop it) from inside either
// callback: the player checks after every callback that it is still the same player and
// does nothing more if not. The bundle belongs to the scene that loaded it, which calls
// removeAll on its players before it disposes the bundle.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationBundle.h"
#include "engine/display/Container.h"
#include "game/assets/AnimalData.h"

namespace game {

class ScenarioAnimation : public engine::Container {
 public:
  using Callback = std::function<void(const std::string& key)>;
  // Jumps and skipped steps followed without showing a clip, before the player gives up.
  static constexpr int MAX_CHAIN_DEPTH = 32;

  // nullptr: nothing can be played (traced at each request).
  explicit ScenarioAnimation(AnimalDataPtr data);
  ~ScenarioAnimation() override;

  void setBundle(engine::AnimationBundlePtr bundle) { m_bundle = std::move(bundle); }
  const engine::AnimationBundlePtr& bundle() const { return m_bundle; }

  // Starts a scenario at once, replacing the shown clip.
  void playScenario(const std::string& scenarioName);
  // Queues a scenario for the next end of the shown clip, in place of the next step ("" : none).
  void setNextScenarioName(std::string scenarioName) { m_nextScenarioName = std::move(scenarioName); }
  const std::string& nextScenarioName() const { return m_nextScenarioName; }

  void setOnCurrentAnimationChanged(Callback callback) { m_onCurrentAnimationChanged = std::move(callback); }
  void setOnCurrentAnimationCompleted(Callback callback) { m_onCurrentAnimationCompleted = std::move(callback); }

  // The clip shown, or nullptr before the first step.
  engine::BundleClip* animation() const { return m_animation.get(); }
  const std::string& animationName() const { return m_animationName; }  // its timeline
  // The name last played that has an entry; after a jump, the jump's target.
  const std::string& currentScenarioName() const { return m_currentScenarioName; }

  // Freezes the shown clip; it reports nothing until it plays again or is replaced.
  void stop();
  // Takes the shown clip down. The bundle stays with its owner.
  void removeAll();
  void dispose() override;

 private:
  // Makes name the current scenario from its first step; false when it has no entry.
  bool enterScenario(const std::string& name);
  void startStep();
  void takeDownClip();
  void onAnimationComplete();

  AnimalDataPtr m_data;
  const ScenarioRecord* m_currentScenario = nullptr;
  std::string m_currentScenarioName;
  std::size_t m_currentStep = 0;
  engine::AnimationBundlePtr m_bundle;
  engine::BundleClipPtr m_animation;
  std::string m_animationName;
  std::string m_nextScenarioName;
  Callback m_onCurrentAnimationChanged;
  Callback m_onCurrentAnimationCompleted;
  bool m_isPlayAndStopped = false;
  // Changes at every step start and teardown: after a callback, a different value means the
  // owner took over (played, tore down) and the interrupted step must not go on.
  unsigned m_generation = 0;
  int m_chainDepth = 0;
};

using ScenarioAnimationPtr = std::shared_ptr<ScenarioAnimation>;

}  // namespace game

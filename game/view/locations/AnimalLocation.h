#pragma once
// The animated scene of one animal. Its game screen forwards every zone tap to onTouched; the
// location turns taps into requested scenarios, counts the necessary actions, decides when the
// animal may walk, runs the hint timers and reports to the screen through three hooks (each
// step start, each hint's action, the end of the walk). What differs between animals as data
// comes from the animal's row (SceneRow); a scene class derives from it only where the
// behaviour differs.
//
// A request never cuts a running clip: it waits in the animal object's one slot for the clip's
// end. The screen may call removeAll from inside one of the location's own hooks (the walk's
// end), so the scene's objects are detached at once and freed once the call has unwound.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "engine/display/Image.h"
#include "game/assets/AnimalData.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/locations/BundleScene.h"
#include "game/view/locations/HelpTimer.h"
#include "game/view/locations/LocationParams.h"
#include "game/view/locations/ScenarioAnimation.h"
#include "game/view/locations/WalkProgress.h"

namespace game {

class AnimalLocation : public BundleScene {
 public:
  static constexpr std::uint32_t ABILITY_TO_WALK_TIMEOUT = 5000;
  static constexpr std::uint32_t HELP_TIMEOUT_ASLEEP = 6000;
  static constexpr std::uint32_t HELP_TIMEOUT_AWAKE = 4000;
  static constexpr std::uint32_t HELP_REMOVE_TIMEOUT = 9000;

  explicit AnimalLocation(LocationParams params);
  ~AnimalLocation() override;
  // Starts loading the bundle; call once the location is owned by a shared pointer. The ready
  // callback comes at a later frame, also when the bundle or the data fails (traced, the scene
  // left empty), so that the overlay fades and the back button leads out.
  void start();

  virtual void onTouched(const std::string& type);
  void play(const std::string& scenarioName);

  void setOnFinishedGame(std::function<void()> hook) { m_onFinishedGame = std::move(hook); }
  virtual void setOnCurrentAnimationChanged(std::function<void(const std::string&)> hook) {
    m_onCurrentAnimationChanged = std::move(hook);
  }
  void setOnShowHelpActions(std::function<void(const std::string&)> hook) { m_onShowHelpActions = std::move(hook); }

  bool isWon() const { return m_isWon; }
  bool isNecessaryAction(const std::string& type) const { return m_progress.isNecessary(type); }
  // Idempotent; a later call takes down what a scene built after the first one.
  void removeAll() override;

  // Read-outs for the screen and tests.
  const std::string& state() const { return m_state; }
  bool isSleepingState() const { return m_isSleepingState; }
  bool isAbilityToWalk() const { return m_progress.isAbilityToWalk(); }
  bool isAbilityToWalkPlayed() const { return m_progress.isAbilityToWalkPlayed(); }
  // The state takes taps (the idle, sleep or ability test of the scene).
  virtual bool acceptsTaps() const { return isIdleOrSleepStateActive() || isAbilityToWalkStateActive(); }
  // The help timer is armed or its hint shows (until the hint's removal).
  bool isUncompletedActionsTimeoutActivated() const { return m_helpTimer.isActivated(); }
  const std::vector<std::string>& completedActions() const { return m_progress.completed(); }
  const std::vector<std::string>& uncompletedActions() const { return m_progress.uncompleted(); }
  ScenarioAnimation* animalAnimation() const { return m_animalAnimation.get(); }
  ScenarioAnimation* funAnimation() const { return m_funAnimation.get(); }
  HelpParticles* helpParticles() const { return m_helpParticles.get(); }

 protected:
  // The animal, the fun object where the row has one, the hint; then the callback.
  virtual void onLoadedBundle();
  virtual void animalSleepingStatesHandler(const std::string& type);
  virtual void animalActiveStatesHandler(const std::string& type);
  void onFinishedGameHandler(const std::string& name);
  virtual void onAbilityToWalkRepeated();
  // The animal object, added on top; it starts "sleep" at once. The fun object likewise, from
  // its first scenario.
  void addAnimalAnimation();
  void addFunAnimation(const std::string& firstScenario = "funDefault");
  virtual void onCurrentAnimationChangedHandler(const std::string& name);
  void setHelpActionsTimeout();
  virtual void showHelpActions();
  void removeHelpActions();
  virtual HelpSpotPtr getHelpObjectParams(const std::string& name);
  // The help spot type that shows an action, "" for none.
  virtual std::string helpSpotType(const std::string& action) const;
  // The hint of an action: its spot (getHelpObjectParams) sparkles and goes 9000 ms later.
  void showHelpFor(const std::string& action);
  // The first help spot of that type, marked to show twice; nullptr when the data has none.
  HelpSpotPtr secondShownHelpSpot(const std::string& type);
  void checkIfNecessaryActionCompleted(const std::string& name) { m_progress.count(name); }
  void checkIfAbilityToWalkEnabled() { m_progress.recheck(); }
  virtual void setAbilityToWalkAnimationTimeout();
  void addHelpParticles();
  virtual bool isIdleOrSleepStateActive() const;
  virtual bool isAbilityToWalkStateActive() const;
  bool isWalkStateActive() const;
  virtual void onCurrentFunAnimationChanged(const std::string& name);
  void loadAnimationBundle(const std::string& bundlePath);

  // A further player on the scene's data and bundle whose step starts reach the host (or the
  // given handler, or nobody for an empty one); the scene adds it where its stacking order
  // wants it.
  ScenarioAnimationPtr makeSceneAnimation();
  ScenarioAnimationPtr makeSceneAnimation(ScenarioAnimation::Callback onStepStart);
  // The handler, called only while the scene stands: a player's report that comes after the
  // location is freed or torn down does nothing.
  template <class Handler>
  ScenarioAnimation::Callback whileStanding(Handler handler) {
    return [this, handler = std::move(handler), alive = lifeToken()](const std::string& key) {
      if (!alive.expired() && !isRemoved()) handler(key);
    };
  }
  // Each time the animal's clip of step `key` ends, `then` runs (this hook replaces any other
  // on the ends of the animal's clips).
  void whenAnimalClipEnds(std::string key, std::function<void()> then);
  // The key goes to the host's step hook as it is.
  void forwardToHost(const std::string& name);
  // Calls the parameters' callback once, never after removeAll.
  void callReady();
  // Tells the host, once, that the animal may walk now (the parameters' onAbilityToWalkEnabled).
  void reportAbilityToWalkEnabled();
  const LocationParams& params() const { return m_params; }
  // The scene's data record; nullptr when the data object is missing or unusable.
  const AnimalData* data() const { return m_data.get(); }

  // The tap goes to the asleep or the awake handler (the part of onTouched after the fun test).
  void onStateTouched(const std::string& type);
  // The walk request of an accepted walk tap: queued, its end finishes the visit.
  void requestWalk();
  // The walk tap is allowed from now on.
  void allowWalk() { m_progress.allowWalk(); }
  // The ability-to-walk timer is dropped and never armed again: the ability clip (or what
  // stands for it) has come, once.
  void playAbilityClipOnce();
  // For scenes without an ability clip: the walk is allowed from now on, and the timer is
  // never armed again.
  void allowWalkWithoutAbilityClip();
  // Drops the pending ability timer, whichever scene's override it calls.
  void dropAbilityToWalkTimeout();
  // A hidden still image of the screen's assets, centred on design point (x, y), added on top.
  engine::ImagePtr addStillImage(const std::string& textureName, double x, double y);

 private:
  void onBundleLoaded(engine::AnimationBundlePtr bundle);
  void onBundleFailed();
  // The type a tap stands for under the row's rule for "...Extended" zones; none when the tap
  // is dropped whole.
  std::optional<std::string> zoneTypeOf(const std::string& type) const;

  LocationParams m_params;
  AnimalDataPtr m_data;  // nullptr when the data object is missing or breaks a rule
  std::string m_state;
  bool m_isSleepingState = true;
  WalkProgress m_progress;
  bool m_isAbilityToWalkTimeoutActivated = false;
  HelpTimer m_helpTimer;
  HelpParticlesPtr m_helpParticles;
  std::function<void(const std::string&)> m_onCurrentAnimationChanged;
  std::function<void()> m_onFinishedGame;
  std::function<void(const std::string&)> m_onShowHelpActions;
  ScenarioAnimationPtr m_animalAnimation;
  ScenarioAnimationPtr m_funAnimation;
  bool m_isWon = false;
  bool m_isStarted = false;
  bool m_isReadyCalled = false;
  bool m_isFinished = false;
};

using AnimalLocationPtr = std::shared_ptr<AnimalLocation>;
// Builds an animal's scene from the parameters its screen hands over.
using LocationFactory = std::function<AnimalLocationPtr(LocationParams params)>;

}  // namespace game

#include "game/utils/Utils.h"
#include "game/view/locations/AnimalLocation.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/display/DisposalQueue.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/locations/SceneBundle.h"

namespace game {
namespace {

void traceLine(const std::string& line) { engine::trace("[ AnimalLocation ] : " + line); }

bool hasPart(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool listed(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The hinted action → the type of the help spot that shows it.
const char* spotTypeOf(const std::string& action) {
  static const std::pair<const char*, const char*> TABLE[] = {{GameConst::WAKE_UP, GameConst::WAKE},
                                                              {GameConst::IDLE_TAP, GameConst::ANIMAL},
                                                              {GameConst::EATING, GameConst::FOOD},
                                                              {GameConst::SECOND_EATING, GameConst::SECOND_FOOD},
                                                              {GameConst::THIRD_EATING, GameConst::THIRD_FOOD},
                                                              {GameConst::CARE, GameConst::CARE},
                                                              {GameConst::PLAY, GameConst::PLAY},
                                                              {GameConst::WALK, GameConst::WALK}};
  for (const auto& [from, to] : TABLE)
    if (action == from) return to;
  return nullptr;
}

}  // namespace

AnimalLocation::AnimalLocation(LocationParams params) : m_params(std::move(params)) {
  m_isWon = false;
  m_data = AnimalData::of(m_params.animationDataName);
  if (m_data) m_helpObjectsParams = m_data->helpObjects;  // the record's shared entries, not copies
}

AnimalLocation::~AnimalLocation() {
  // Pending timeouts check our liveness token; the players take their clips off the clock.
  if (m_animationBundle) m_animationBundle->dispose();
}

void AnimalLocation::start() {
  if (m_isStarted || m_isRemoved) return;
  m_isStarted = true;
  if (!m_data) {
    traceLine("no usable data object \"" + m_params.animationDataName + "\"; the scene stays empty");
    // The screen waits for the callback before it lets the child out: at a later frame, as a load would.
    engine::MainThreadQueue::post([this, alive = lifeToken()] {
      if (!alive.expired()) callReady();
    });
    return;
  }
  loadAnimationBundle(m_params.bundlePath);
}

// ---- loading

void AnimalLocation::loadAnimationBundle(const std::string& bundlePath) {
  SceneBundle::load(bundlePath, lifeToken(), [this](engine::AnimationBundlePtr bundle) {
    if (bundle) onBundleLoaded(std::move(bundle));
    else onBundleFailed();
  });
}

void AnimalLocation::onBundleLoaded(engine::AnimationBundlePtr bundle) {
  if (m_isRemoved) {
    traceLine("the bundle \"" + m_params.bundlePath + "\" came after the teardown; released");
    if (bundle) bundle->dispose();  // ours alone: nobody else will
    return;
  }
  m_animationBundle = std::move(bundle);
  onLoadedBundle();
  // A host hook tore the scene down while it was being built: take down what came after.
  if (m_isRemoved) removeAll();
}

void AnimalLocation::onBundleFailed() {
  if (m_isRemoved) return;
  traceLine("the bundle \"" + m_params.bundlePath + "\" did not load; the scene stays empty");
  callReady();
}

void AnimalLocation::onLoadedBundle() {
  addAnimalAnimation(m_params.animationDataName);
  addFunAnimation(m_params.animationDataName);
  addHelpParticles();
  callReady();
}

void AnimalLocation::callReady() {
  if (m_isReadyCalled || m_isRemoved) return;
  m_isReadyCalled = true;
  if (m_params.callback) m_params.callback();
}

ScenarioAnimationPtr AnimalLocation::makeSceneAnimation(ScenarioAnimation::Callback onStepStart) {
  auto player = std::make_shared<ScenarioAnimation>(m_params.animationDataName);
  player->setBundle(m_animationBundle);
  player->setOnCurrentAnimationChanged(whileStanding(std::move(onStepStart)));
  return player;
}

ScenarioAnimationPtr AnimalLocation::makeSceneAnimation() {
  return makeSceneAnimation([this](const std::string& key) { forwardToHost(key); });
}

void AnimalLocation::addAnimalAnimation(const std::string& animationDataName) {
  m_animalAnimation = makeSceneAnimation([this](const std::string& key) { onCurrentAnimationChangedHandler(key); });
  play(GameConst::SLEEP);  // starts at once: the first step start is handled before the object shows
  if (m_isRemoved || !m_animalAnimation) return;
  addChild(m_animalAnimation);
}

void AnimalLocation::addFunAnimation(const std::string& animationDataName) {
  m_funAnimation = makeSceneAnimation([this](const std::string& key) { onCurrentFunAnimationChanged(key); });
  addChild(m_funAnimation);
  m_funAnimation->playScenario(GameConst::FUN_DEFAULT);
}

void AnimalLocation::addHelpParticles() {
  m_helpParticles = std::make_shared<HelpParticles>();
  addChild(m_helpParticles);
}

engine::ImagePtr AnimalLocation::addStillImage(const std::string& textureName, double x, double y) {
  const auto& store = GameGlobs::assets();
  engine::TexturePtr texture = store ? store->getTexture(textureName) : nullptr;
  if (!texture) traceLine("no texture \"" + textureName + "\"; the image shows nothing");
  auto image = std::make_shared<engine::Image>(texture);
  image->alignPivotToCenter();
  image->setPosition(design(x, y));
  image->setVisible(false);
  addChild(image);
  return image;
}

// ---- requests and taps

void AnimalLocation::play(const std::string& scenarioName) {
  m_state = scenarioName;
  if (!m_animalAnimation) return;
  if (!m_animalAnimation->animation()) {
    m_animalAnimation->playScenario(scenarioName);
  } else {
    m_animalAnimation->setNextScenarioName(scenarioName);  // a later request replaces this one
  }
}

void AnimalLocation::onTouched(const std::string& type) {
  if (m_isRemoved) return;
  if (type == GameConst::FUN && m_funAnimation && m_funAnimation->currentScenarioName() == GameConst::FUN_DEFAULT)
    m_funAnimation->playScenario(GameConst::FUN_PLAY);
  onStateTouched(type);
}

void AnimalLocation::onStateTouched(const std::string& type) {
  if (m_isRemoved) return;
  if (m_isSleepingState) {
    animalSleepingStatesHandler(type);
  } else {
    animalActiveStatesHandler(type);
  }
}

void AnimalLocation::onTouchedWithExtendedZones(const std::string& type) {
  const std::size_t at = type.find(GameConst::EXTENDED);
  if (at == std::string::npos) return AnimalLocation::onTouched(type);
  if (m_isSleepingState) return;
  AnimalLocation::onTouched(extendedZoneType(type.substr(0, at)));
}

std::string AnimalLocation::extendedZoneType(const std::string& plainType) { return plainType; }

void AnimalLocation::animalSleepingStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  static const std::pair<const char*, const char*> REACTIONS[] = {{GameConst::ANIMAL, GameConst::SLEEP_TAP},
                                                                  {GameConst::FOOD, GameConst::FOOD_TAP},
                                                                  {GameConst::SECOND_FOOD, GameConst::SECOND_FOOD_TAP},
                                                                  {GameConst::THIRD_FOOD, GameConst::THIRD_FOOD_TAP},
                                                                  {GameConst::CARE, GameConst::CARE_TAP},
                                                                  {GameConst::PLAY, GameConst::PLAY_TAP}};
  if (type == GameConst::WAKE) {
    m_isSleepingState = false;
    play(GameConst::WAKE_UP);
    return;
  }
  for (const auto& [zone, scenario] : REACTIONS)
    if (type == zone) return play(scenario);
}

void AnimalLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive() && !isAbilityToWalkStateActive()) return;
  static const std::pair<const char*, const char*> REACTIONS[] = {{GameConst::FOOD, GameConst::EATING},
                                                                  {GameConst::SECOND_FOOD, GameConst::SECOND_EATING},
                                                                  {GameConst::THIRD_FOOD, GameConst::THIRD_EATING},
                                                                  {GameConst::CARE, GameConst::CARE},
                                                                  {GameConst::PLAY, GameConst::PLAY}};
  if (type == GameConst::WALK) {
    if (isWalkStateActive()) return;
    if (m_isAbilityToWalk && m_isAbilityToWalkPlayed) requestWalk();
    return;
  }
  for (const auto& [zone, scenario] : REACTIONS)
    if (type == zone) return play(scenario);
}

void AnimalLocation::requestWalk() {
  play(GameConst::WALK);
  if (m_animalAnimation) {
    m_animalAnimation->setOnCurrentAnimationCompleted(
        whileStanding([this](const std::string& key) { onFinishedGameHandler(key); }));
  }
  dropAbilityToWalkTimeout();
}

void AnimalLocation::onFinishedGameHandler(const std::string& name) {
  if (name != GameConst::WALK || m_isFinished) return;
  m_isFinished = true;
  if (m_animalAnimation) m_animalAnimation->stop();  // the last frame stays shown
  dropAbilityToWalkTimeout();
  if (m_onFinishedGame) m_onFinishedGame();  // the screen may tear us down from here
}

// ---- step starts

void AnimalLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  m_state = name;
  checkIfNecessaryActionCompleted(name);
  checkIfAbilityToWalkEnabled();
  if (m_onCurrentAnimationChanged) {
    m_onCurrentAnimationChanged(name);
    if (m_isRemoved) return;
  }
  if (m_state == GameConst::ABILITY_TO_WALK) {
    m_isAbilityToWalkPlayed = true;
  } else {
    setAbilityToWalkAnimationTimeout();
  }
  if (isIdleOrSleepStateActive() || isAbilityToWalkStateActive()) {
    setHelpActionsTimeout();
  } else if (m_isUncompletedActionsTimeoutActivated || isWalkStateActive()) {
    removeHelpActions();
  }
  if (name == GameConst::WALK) m_isWon = true;
}

void AnimalLocation::onCurrentFunAnimationChanged(const std::string& name) { forwardToHost(name); }

void AnimalLocation::forwardToHost(const std::string& name) {
  if (m_onCurrentAnimationChanged) m_onCurrentAnimationChanged(name);
}

void AnimalLocation::checkIfNecessaryActionCompleted(const std::string& name) {
  if (!listed(m_completedActions, name) && listed(m_necessaryActions, name)) m_completedActions.push_back(name);
}

void AnimalLocation::checkIfAbilityToWalkEnabled() {
  if (m_isAbilityToWalk) return;
  m_uncompletedActions.clear();
  for (const std::string& action : m_necessaryActions)
    if (!listed(m_completedActions, action) && !listed(m_uncompletedActions, action))
      m_uncompletedActions.push_back(action);
  m_isAbilityToWalk = m_uncompletedActions.empty();
}

bool AnimalLocation::isNecessaryAction(const std::string& type) const { return listed(m_necessaryActions, type); }

bool AnimalLocation::isIdleOrSleepStateActive() const {
  return hasPart(m_state, GameConst::IDLE) || hasPart(m_state, GameConst::SLEEP);
}

bool AnimalLocation::isAbilityToWalkStateActive() const { return m_state == GameConst::ABILITY_TO_WALK; }

bool AnimalLocation::isWalkStateActive() const { return m_state == GameConst::WALK; }

// ---- the ability-to-walk timer

void AnimalLocation::setAbilityToWalkAnimationTimeout() {
  if (!m_isAbilityToWalk || m_isAbilityToWalkTimeoutActivated) return;
  m_isAbilityToWalkTimeoutActivated = true;
  dropAbilityToWalkTimeout();
  TimeProcessor::setFreezableTimeout(this, &AnimalLocation::onAbilityToWalkRepeated, ABILITY_TO_WALK_TIMEOUT);
}

void AnimalLocation::dropAbilityToWalkTimeout() {
  TimeProcessor::dropFreezableTimeout(this, &AnimalLocation::onAbilityToWalkRepeated);
}

void AnimalLocation::onAbilityToWalkRepeated() {
  if (isWalkStateActive()) return;
  dropAbilityToWalkTimeout();
  play(GameConst::ABILITY_TO_WALK);
  m_isAbilityToWalkTimeoutActivated = false;
}

void AnimalLocation::allowWalkWithoutAbilityClip() {
  if (isWalkStateActive()) return;
  m_isAbilityToWalkPlayed = true;
  dropAbilityToWalkTimeout();
  m_isAbilityToWalkTimeoutActivated = true;  // never armed again
}

// ---- the help hint

void AnimalLocation::setHelpActionsTimeout() {
  if (m_isUncompletedActionsTimeoutActivated) return;
  m_isUncompletedActionsTimeoutActivated = true;
  TimeProcessor::dropFreezableTimeout(this, &AnimalLocation::showHelpActions);
  TimeProcessor::setFreezableTimeout(this, &AnimalLocation::showHelpActions,
                                     m_isSleepingState ? HELP_TIMEOUT_ASLEEP : HELP_TIMEOUT_AWAKE);
}

void AnimalLocation::showHelpActions() {
  if (!isIdleOrSleepStateActive() && !isAbilityToWalkStateActive()) return;
  std::string action;
  if (!m_uncompletedActions.empty())
    action = MathMethods::randomChoice(m_uncompletedActions);
  if (m_isSleepingState) {
    action = GameConst::WAKE_UP;
  } else if (m_isAbilityToWalkPlayed) {
    action = GameConst::WALK;
  }
  showHelpFor(action);
}

void AnimalLocation::showHelpFor(const std::string& action) {
  const HelpSpotPtr spot = getHelpObjectParams(action);
  if (m_isRemoved) return;
  if (m_helpParticles) m_helpParticles->showByTween(spot);
  TimeProcessor::setFreezableTimeout(this, &AnimalLocation::removeHelpActions, HELP_REMOVE_TIMEOUT);
}

HelpSpotPtr AnimalLocation::getHelpObjectParams(const std::string& name) {
  if (m_onShowHelpActions) {
    m_onShowHelpActions(name);  // also with none: the screen decides what a silent hint means
    if (m_isRemoved) return nullptr;
  }
  const char* type = spotTypeOf(name);
  return type ? secondShownHelpSpot(type) : nullptr;
}

HelpSpotPtr AnimalLocation::secondShownHelpSpot(const std::string& type) {
  for (const HelpSpotPtr& spot : m_helpObjectsParams) {
    if (spot && spot->type == type) {
      spot->isSecondShow = true;
      return spot;
    }
  }
  return nullptr;
}

void AnimalLocation::removeHelpActions() {
  TimeProcessor::dropFreezableTimeout(this, &AnimalLocation::removeHelpActions);
  m_isUncompletedActionsTimeoutActivated = false;
  if (m_helpParticles) m_helpParticles->hideImmediately();
}

// ---- teardown

// Idempotent; a later call takes down what a scene built after the first one.
void AnimalLocation::removeAll() {
  if (!m_isRemoved) {
    m_isRemoved = true;
    // A hook of ours may be on the stack and the screen may let go of us now: free us at the frame's end.
    engine::DisposalQueue::keep(weak_from_this().lock());
  }
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalLocation::onAbilityToWalkRepeated);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalLocation::showHelpActions);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalLocation::removeHelpActions);
  Utils::releaseDisplayObject(m_funAnimation);
  Utils::releaseDisplayObject(m_animalAnimation);
  Utils::releaseDisplayObject(m_helpParticles);
  if (m_animationBundle) {
    m_animationBundle->dispose();
    m_animationBundle.reset();
  }
}

void AnimalLocation::dispose() {
  if (isDisposed()) return;
  removeAll();
  Container::dispose();
}

}  // namespace game

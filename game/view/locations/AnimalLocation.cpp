/*
 * Runs one animal's scene as a loop between taps, requested scenarios and step starts. start loads
 * the bundle, onLoadedBundle builds the players and the hint, and the animal begins asleep. A tap
 * is accepted or refused by m_state, and an accepted one goes through play, which queues a
 * scenario. When its clip starts, onCurrentAnimationChangedHandler counts the action, tells the
 * host, and arms or drops the ability and help timers. The walk ends the loop through
 * onFinishedGameHandler. Host hooks may tear the scene down, so code that runs after one checks
 * isRemoved before it goes on.
 */
#include "game/view/locations/AnimalLocation.h"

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

// The hinted action → the type of the help spot that shows it.
const char* spotTypeOf(const std::string& action) {
  // EATING, for example, is hinted by the FOOD spot, the same zone whose tap requests EATING once
  // the animal is awake.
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
  // helpSpotType turns this null into an empty string, since a std::string must not be built from
  // a null pointer.
  return nullptr;
}

}  // namespace

// Members are initialised in declaration order, so m_params must stay declared before m_data and
// m_progress, which read it; the argument itself has been moved from by then.
AnimalLocation::AnimalLocation(LocationParams params)
    : m_params(std::move(params)),
      m_data(AnimalData::of(m_params.animationDataName)),
      m_progress(m_params.scene.necessaryActions),
      m_helpTimer([this] { showHelpActions(); }, [this] { removeHelpActions(); }) {}

// Pending timeouts check our liveness token; the players take their clips off the clock, and
// the bundle goes after them (BundleScene).
AnimalLocation::~AnimalLocation() = default;

void AnimalLocation::start() {
  if (m_isStarted || isRemoved()) return;
  m_isStarted = true;
  if (!m_data) {
    traceLine("no usable data object \"" + m_params.animationDataName + "\"; the scene stays empty");
    // The screen waits for the callback before it lets the child out: at a later frame, as a load would.
    engine::MainThreadQueue::post([this, alive = lifeToken()] {
      // The posted task can run after the location is freed, so the token is tested before any
      // member is touched.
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
  if (isRemoved()) {
    traceLine("the bundle \"" + m_params.bundlePath + "\" came after the teardown; released");
    if (bundle) bundle->dispose();  // ours alone: nobody else will
    return;
  }
  // The bundle must be kept before the scene is built, because makeSceneAnimation hands
  // animationBundle() to each player.
  keepAnimationBundle(std::move(bundle));
  onLoadedBundle();
  // A host hook tore the scene down while it was being built: take down what came after.
  if (isRemoved()) removeAll();
}

void AnimalLocation::onBundleFailed() {
  if (isRemoved()) return;
  traceLine("the bundle \"" + m_params.bundlePath + "\" did not load; the scene stays empty");
  callReady();
}

// The order of the calls is the stacking order: the fun object lies above the animal and the hint
// above both. The ready callback comes last, when the objects exist. If a hook removes the scene
// on the way, callReady stays silent and onBundleLoaded takes down what was added afterwards.
void AnimalLocation::onLoadedBundle() {
  addAnimalAnimation();
  if (m_params.scene.hasFunObject) addFunAnimation();
  addHelpParticles();
  callReady();
}

void AnimalLocation::reportAbilityToWalkEnabled() {
  // The hook is emptied before it is called, so a second report, even one made from inside the
  // first, does nothing.
  if (auto report = std::exchange(m_params.onAbilityToWalkEnabled, nullptr)) report();
}

void AnimalLocation::callReady() {
  if (m_isReadyCalled || isRemoved()) return;
  // Set before the call, so a callback that leads back here cannot run twice.
  m_isReadyCalled = true;
  if (m_params.callback) m_params.callback();
}

ScenarioAnimationPtr AnimalLocation::makeSceneAnimation(ScenarioAnimation::Callback onStepStart) {
  auto player = std::make_shared<ScenarioAnimation>(m_data);
  player->setBundle(animationBundle());
  // An empty handler is left unset, not wrapped: whileStanding would return a non-empty callback
  // that throws when it calls the empty function inside.
  if (onStepStart) player->setOnCurrentAnimationChanged(whileStanding(std::move(onStepStart)));
  return player;
}

ScenarioAnimationPtr AnimalLocation::makeSceneAnimation() {
  return makeSceneAnimation([this](const std::string& key) { forwardToHost(key); });
}

void AnimalLocation::addAnimalAnimation() {
  m_animalAnimation = makeSceneAnimation([this](const std::string& key) { onCurrentAnimationChangedHandler(key); });
  play(GameConst::SLEEP);  // starts at once: the first step start is handled before the object shows
  // The first step start has already reached the host, which may have removed the scene and with
  // it the player.
  if (isRemoved() || !m_animalAnimation) return;
  addChild(m_animalAnimation);
}

void AnimalLocation::addFunAnimation(const std::string& firstScenario) {
  m_funAnimation = makeSceneAnimation([this](const std::string& key) { onCurrentFunAnimationChanged(key); });
  addChild(m_funAnimation);
  m_funAnimation->playScenario(firstScenario);
}

// requestWalk sets the same hook, so a walk request replaces whatever was registered here.
void AnimalLocation::whenAnimalClipEnds(std::string key, std::function<void()> then) {
  if (!m_animalAnimation) return;
  m_animalAnimation->setOnCurrentAnimationCompleted(
      whileStanding([key = std::move(key), then = std::move(then)](const std::string& ended) {
        if (ended == key) then();
      }));
}

void AnimalLocation::addHelpParticles() {
  m_helpParticles = std::make_shared<HelpParticles>();
  addChild(m_helpParticles);
}

engine::ImagePtr AnimalLocation::addStillImage(const std::string& textureName, double x, double y) {
  const auto& store = GameGlobs::assets();
  engine::TexturePtr texture = store ? store->getTexture(textureName) : nullptr;
  // A missing texture is only traced: the caller still gets an image it can position and show
  // without a null test.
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
  // The state takes the requested name at once, while the old clip may still be running. The tap
  // tests therefore judge by the request: once the name is neither an idle, a sleep nor the
  // ability state, further taps are refused. The next step start writes the name of the step that
  // really began.
  m_state = scenarioName;
  if (!m_animalAnimation) return;
  if (!m_animalAnimation->animation()) {
    m_animalAnimation->playScenario(scenarioName);
  } else {
    m_animalAnimation->setNextScenarioName(scenarioName);  // a later request replaces this one
  }
}

void AnimalLocation::onTouched(const std::string& tapped) {
  if (isRemoved()) return;
  const std::optional<std::string> type = zoneTypeOf(tapped);
  if (!type) return;
  // The fun object reacts whether the animal sleeps or not, but only from its default scenario, so
  // tapping it again while it plays does not restart it. The tap still goes on to the state
  // handlers.
  if (*type == GameConst::FUN && m_funAnimation && m_funAnimation->currentScenarioName() == GameConst::FUN_DEFAULT)
    m_funAnimation->playScenario(GameConst::FUN_PLAY);
  onStateTouched(*type);
}

// Without the rule, or without the marker in the name, the tap keeps its type. Otherwise it is
// dropped while the animal sleeps, and when awake it becomes the part before the marker:
// "foodExtended" has the marker at 4 and gives "food". If the row lists food choices and
// choiceOnlyFor is empty or equals that part, one of the choices is drawn at random instead.
std::optional<std::string> AnimalLocation::zoneTypeOf(const std::string& type) const {
  const SceneRow::ExtendedZones& rule = m_params.scene.extendedZones;
  const std::size_t at = type.find(GameConst::EXTENDED);
  if (!rule.isUsed || at == std::string::npos) return type;
  if (m_isSleepingState) return std::nullopt;
  std::string plain = type.substr(0, at);
  if (rule.foodChoices.empty() || (!rule.choiceOnlyFor.empty() && plain != rule.choiceOnlyFor)) return plain;
  return MathMethods::randomChoice(rule.foodChoices);
}

void AnimalLocation::onStateTouched(const std::string& type) {
  if (isRemoved()) return;
  if (m_isSleepingState) {
    animalSleepingStatesHandler(type);
  } else {
    animalActiveStatesHandler(type);
  }
}

void AnimalLocation::animalSleepingStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  static const std::pair<const char*, const char*> REACTIONS[] = {{GameConst::ANIMAL, GameConst::SLEEP_TAP},
                                                                  {GameConst::FOOD, GameConst::FOOD_TAP},
                                                                  {GameConst::SECOND_FOOD, GameConst::SECOND_FOOD_TAP},
                                                                  {GameConst::THIRD_FOOD, GameConst::THIRD_FOOD_TAP},
                                                                  {GameConst::CARE, GameConst::CARE_TAP},
                                                                  {GameConst::PLAY, GameConst::PLAY_TAP}};
  if (type == GameConst::WAKE) {
    // Cleared with the request, not when the clip starts: from here on taps go to the awake
    // handler and hints use the awake timeout. No code here sets it back, so the animal wakes once
    // per scene.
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
    // A walk tap that comes before both conditions hold is swallowed without any reaction.
    if (isAbilityToWalk() && isAbilityToWalkPlayed()) requestWalk();
    return;
  }
  for (const auto& [zone, scenario] : REACTIONS)
    if (type == zone) return play(scenario);
}

// The clip still running also reports its end to this hook, which is why onFinishedGameHandler
// compares the name. The ability timer has to go too: if it fired while the walk waits, its
// request could take the walk's place in the one slot.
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
  // Set before the hook is called, so the end of the visit is reported once even if the walk's end
  // is reported again.
  m_isFinished = true;
  if (m_animalAnimation) m_animalAnimation->stop();  // the last frame stays shown
  dropAbilityToWalkTimeout();
  if (m_onFinishedGame) m_onFinishedGame();  // the screen may tear us down from here
}

// ---- step starts

void AnimalLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  // This has to precede the timer code below: the flag it sets keeps
  // setAbilityToWalkAnimationTimeout from arming again at later steps.
  if (name == GameConst::ABILITY_TO_WALK && m_params.scene.abilityClipPlaysOnce) playAbilityClipOnce();
  m_state = name;
  // An action counts when its clip starts, not when it ends. The count comes before the recheck,
  // so the last necessary action can enable the walk within this same step and the ability timer
  // can be armed below.
  checkIfNecessaryActionCompleted(name);
  checkIfAbilityToWalkEnabled();
  if (m_onCurrentAnimationChanged) {
    m_onCurrentAnimationChanged(name);
    // Nothing may be armed after a teardown, or a timer would run for a scene already taken down.
    if (isRemoved()) return;
  }
  // The tests from here on read m_state instead of name, because a host hook that called play has
  // already changed it.
  if (m_state == GameConst::ABILITY_TO_WALK) {
    allowWalk();
  } else {
    setAbilityToWalkAnimationTimeout();
  }
  // Hints are armed only for states that take taps. In other states an armed or visible hint is
  // withdrawn, so it does not point at a zone that would refuse the tap.
  if (isIdleOrSleepStateActive() || isAbilityToWalkStateActive()) {
    setHelpActionsTimeout();
  } else if (m_helpTimer.isActivated() || isWalkStateActive()) {
    removeHelpActions();
  }
  // The game counts as won when the walk starts, while the finish hook waits for the walk's end.
  if (name == GameConst::WALK) m_isWon = true;
}

void AnimalLocation::onCurrentFunAnimationChanged(const std::string& name) { forwardToHost(name); }

void AnimalLocation::forwardToHost(const std::string& name) {
  if (m_onCurrentAnimationChanged) m_onCurrentAnimationChanged(name);
}

bool AnimalLocation::isIdleOrSleepStateActive() const {
  return hasPart(m_state, GameConst::IDLE) || hasPart(m_state, GameConst::SLEEP);
}

bool AnimalLocation::isAbilityToWalkStateActive() const { return m_state == GameConst::ABILITY_TO_WALK; }

bool AnimalLocation::isWalkStateActive() const { return m_state == GameConst::WALK; }

// ---- the ability-to-walk timer

void AnimalLocation::setAbilityToWalkAnimationTimeout() {
  // The flag keeps later steps from restarting the wait: armed by a step at 0 ms, the timer is due
  // at 5000 ms even if another step starts at 2000 ms. Dropping the timer alone does not clear the
  // flag.
  if (!isAbilityToWalk() || m_isAbilityToWalkTimeoutActivated) return;
  m_isAbilityToWalkTimeoutActivated = true;
  dropAbilityToWalkTimeout();
  TimeProcessor::setFreezableTimeout(this, &AnimalLocation::onAbilityToWalkRepeated, ABILITY_TO_WALK_TIMEOUT);
}

void AnimalLocation::dropAbilityToWalkTimeout() {
  TimeProcessor::dropFreezableTimeout(this, &AnimalLocation::onAbilityToWalkRepeated);
}

void AnimalLocation::onAbilityToWalkRepeated() {
  // The walk's own step start can arm the timer again after requestWalk dropped it, so a timer
  // that comes due during the walk must not queue the ability clip behind it.
  if (isWalkStateActive()) return;
  dropAbilityToWalkTimeout();
  play(GameConst::ABILITY_TO_WALK);
  // With the flag released, the next step other than the ability clip arms the timer anew, so the
  // clip keeps returning until the walk is requested, unless playAbilityClipOnce has set the flag
  // for good.
  m_isAbilityToWalkTimeoutActivated = false;
}

void AnimalLocation::playAbilityClipOnce() {
  dropAbilityToWalkTimeout();
  // A set flag with no timer running is the lasting "off" state, since
  // setAbilityToWalkAnimationTimeout returns as soon as it sees the flag.
  m_isAbilityToWalkTimeoutActivated = true;  // never armed again
}

void AnimalLocation::allowWalkWithoutAbilityClip() {
  if (isWalkStateActive()) return;
  allowWalk();
  playAbilityClipOnce();
}

// ---- the help hint

void AnimalLocation::setHelpActionsTimeout() {
  m_helpTimer.arm(m_isSleepingState ? HELP_TIMEOUT_ASLEEP : HELP_TIMEOUT_AWAKE);
}

void AnimalLocation::showHelpActions() {
  // Tested again because a request made since the timer was armed may have moved the state on
  // without disarming it.
  if (!isIdleOrSleepStateActive() && !isAbilityToWalkStateActive()) return;
  std::string action;
  if (!uncompletedActions().empty())
    action = MathMethods::randomChoice(uncompletedActions());
  // Sleep outranks everything: with EATING and CARE still open, a sleeping animal is hinted with
  // WAKE_UP. Awake, an allowed walk outranks open actions. With no action open and the walk not
  // yet allowed, the name stays empty and goes to the host like that.
  if (m_isSleepingState) {
    action = GameConst::WAKE_UP;
  } else if (isAbilityToWalkPlayed()) {
    action = GameConst::WALK;
  }
  showHelpFor(action);
}

void AnimalLocation::showHelpFor(const std::string& action) {
  const HelpSpotPtr spot = getHelpObjectParams(action);
  // The host's hint hook ran inside getHelpObjectParams and may have removed the scene, in which
  // case no removal may be scheduled.
  if (isRemoved()) return;
  if (m_helpParticles) m_helpParticles->showByTween(spot);
  m_helpTimer.scheduleRemoval(HELP_REMOVE_TIMEOUT);
}

HelpSpotPtr AnimalLocation::getHelpObjectParams(const std::string& name) {
  if (m_onShowHelpActions) {
    m_onShowHelpActions(name);  // also with none: the screen decides what a silent hint means
    if (isRemoved()) return nullptr;
  }
  const std::string type = helpSpotType(name);
  return type.empty() ? nullptr : secondShownHelpSpot(type);
}

std::string AnimalLocation::helpSpotType(const std::string& action) const {
  const char* type = spotTypeOf(action);
  return type ? type : "";
}

HelpSpotPtr AnimalLocation::secondShownHelpSpot(const std::string& type) {
  // The record's shared entry, not a copy: the mark stays with the loaded data.
  const HelpSpotPtr spot = m_data ? m_data->helpSpot(type) : nullptr;
  // Marked afresh for each hint, because HelpParticles clears the mark once it has used it.
  if (spot) spot->isSecondShow = true;
  return spot;
}

// Runs both when the help timer's removal is due and when a step leaves the states that take taps.
void AnimalLocation::removeHelpActions() {
  m_helpTimer.deactivate();
  if (m_helpParticles) m_helpParticles->hideImmediately();
}

// ---- teardown

void AnimalLocation::removeAll() {
  // Only this block depends on markRemoved. The rest runs on every call, because onBundleLoaded
  // calls again to release parts that were built after a hook had already removed the scene.
  if (markRemoved()) {
    // A hook of ours may be on the stack and the screen may let go of us now: free us at the frame's end.
    engine::DisposalQueue::keep(weak_from_this().lock());
  }
  m_params.onAbilityToWalkEnabled = nullptr;  // the host hears nothing after the teardown
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalLocation::onAbilityToWalkRepeated);
  // The timers go before the parts they act on: the help timer's callbacks use the hint, and the
  // ability timer makes requests to the animal's player.
  m_helpTimer.dropAll();
  releasePartsAndBundle(m_funAnimation, m_animalAnimation, m_helpParticles);
}

}  // namespace game

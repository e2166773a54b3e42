/*
 * Runs a scene where a first tap on the spider unlocks four clouds, and each cloud's finished sun
 * clip counts as a meal. Taps enter at onTouched and go through the base to the sleeping or the
 * active handler, with isIdleOrSleepStateActive as the common gate while a reaction runs. Clip
 * ends come back through callbacks that record the first tap or clear m_isPlayingCloud. A started
 * step can make the host tear the scene down, hence the isRemoved tests after such starts.
 */
#include "game/utils/Utils.h"
#include "game/view/locations/SpiderLocation.h"

#include <utility>

#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/tools/MathMethods.h"

namespace game {

// Row i describes m_clouds[i], so this order also fixes which cloud an index means and the order
// in which the players are added.
const std::array<SpiderLocation::CloudScenarios, SpiderLocation::CLOUD_COUNT> SpiderLocation::CLOUDS = {{
    {GameConst::FOOD, FOOD_IDLE, GameConst::FOOD_TAP, GameConst::EATING},
    {GameConst::SECOND_FOOD, SECOND_FOOD_IDLE, GameConst::SECOND_FOOD_TAP, GameConst::SECOND_EATING},
    {GameConst::THIRD_FOOD, THIRD_FOOD_IDLE, GameConst::THIRD_FOOD_TAP, GameConst::THIRD_EATING},
    {FOURTH_FOOD, FOURTH_FOOD_IDLE, FOURTH_FOOD_TAP, FOURTH_EATING},
}};

// "fourthFood" gives 3. A type in no row gives 4, one past the last, so callers must test for it
// before indexing.
std::size_t SpiderLocation::cloudOf(const std::string& zone) {
  for (std::size_t i = 0; i < CLOUD_COUNT; ++i)
    if (zone == CLOUDS[i].zone) return i;
  return CLOUD_COUNT;
}

// ---- building

void SpiderLocation::onLoadedBundle() {
  // Later children lie above earlier ones: clouds, butterfly, animal, fun. No removal test follows
  // the butterfly because its player starts nothing here.
  m_isIdleTapPlayed = false;
  for (Cloud& cloud : m_clouds) cloud.isPlayed = false;
  addCloudsAnimations();
  if (isRemoved()) return;  // a host hook of a cloud's first step left; the base takes down the rest
  addButterflyAnimation();
  addAnimalAnimation();
  if (isRemoved()) return;
  addFunAnimation();
  if (isRemoved()) return;
  addHelpParticles();
  callReady();
}

void SpiderLocation::addCloudsAnimations() {
  for (std::size_t i = 0; i < CLOUD_COUNT; ++i) {
    m_clouds[i].animation = makeSceneAnimation();
    addChild(m_clouds[i].animation);
    m_clouds[i].animation->playScenario(CLOUDS[i].rest);
    if (isRemoved()) return;
  }
}

void SpiderLocation::addButterflyAnimation() {
  m_butterflyAnimation = makeSceneAnimation(nullptr);  // its steps are nobody's business
  addChild(m_butterflyAnimation);
}

// ---- taps

bool SpiderLocation::isIdleOrSleepStateActive() const {
  if (state() == GameConst::IDLE_TAP || state() == IDLE_TAP_2 || m_isPlayingCloud) return false;
  return AnimalLocation::isIdleOrSleepStateActive();
}

void SpiderLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  if (type == GameConst::FUN && funAnimation() && !funAnimation()->visible()) return;  // gone with the walk
  AnimalLocation::onTouched(type);
}

void SpiderLocation::animalSleepingStatesHandler(const std::string& type) {
  const std::size_t index = cloudOf(type);
  if (index == CLOUD_COUNT) return AnimalLocation::animalSleepingStatesHandler(type);
  // isPlayed stays untouched, so a cloud tapped during sleep can still turn to sun once the spider
  // is awake.
  if (!isIdleOrSleepStateActive() || !m_clouds[index].animation) return;
  m_clouds[index].animation->playScenario(CLOUDS[index].tapReaction);  // each tap restarts it
}

void SpiderLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  if (type == GameConst::ANIMAL) {
    // Set only when IDLE_TAP_2 ends; until then the gate above refuses taps in both steps of the
    // first reaction, so it cannot start twice.
    if (m_isIdleTapPlayed) return play(IDLE_SECOND_TAP);
    play(GameConst::IDLE_TAP);
    whenAnimalClipEnds(IDLE_TAP_2, [this] { onTappedCompleted(); });
    removeHelpActions();
    return;
  }
  if (type == GameConst::WALK) {
    if (isWalkStateActive() || !isAbilityToWalk()) return;
    allowWalkWithoutAbilityClip();
    requestWalk();
    return;
  }
  const std::size_t index = cloudOf(type);
  if (index == CLOUD_COUNT) return AnimalLocation::animalActiveStatesHandler(type);
  if (m_isIdleTapPlayed && !m_clouds[index].isPlayed) startSunReaction(index);
}

void SpiderLocation::startSunReaction(std::size_t index) {
  Cloud& cloud = m_clouds[index];
  if (!cloud.animation) return;
  cloud.animation->setOnCurrentAnimationCompleted(
      whileStanding([this](const std::string& key) { onCloudAnimationCompleted(key); }));
  cloud.animation->playScenario(CLOUDS[index].sunReaction);  // its first step reaches the host
  // A host hook may have run removeAll, which releases the animation the test below reads.
  if (isRemoved()) return;
  cloud.isPlayed = true;
  // Without a sun clip no end would come to let taps in again: the cloud counts as turned, and
  // the spider goes on taking taps.
  if (cloud.animation->currentScenarioName() != CLOUDS[index].sunReaction || !cloud.animation->animation()) {
    engine::trace(std::string("[ SpiderLocation ] : the cloud's scenario \"") + CLOUDS[index].sunReaction +
                  "\" shows no clip; its meal never counts");
  } else {
    m_isPlayingCloud = true;
  }
  removeHelpActions();
}

// ---- reports

void SpiderLocation::onTappedCompleted() {
  m_isIdleTapPlayed = true;
  // This player has no step callback, so the ability key only shows the butterfly and does not
  // allow the walk.
  if (m_butterflyAnimation) m_butterflyAnimation->playScenario(GameConst::ABILITY_TO_WALK);
}

void SpiderLocation::onCloudAnimationCompleted(const std::string& name) {
  // The meal is counted before the walk check, so the last one can open the walk at once. The flag
  // falls before the report, which then finds taps no longer held off by this cloud.
  checkIfNecessaryActionCompleted(name);
  checkIfAbilityToWalkEnabled();
  m_isPlayingCloud = false;
  if (!isAbilityToWalk()) return;
  reportAbilityToWalkEnabled();
}

void SpiderLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  // onTouched reads the fun player's invisibility to refuse its taps from here on.
  if (name == GameConst::WALK) {
    if (m_butterflyAnimation) m_butterflyAnimation->setVisible(false);
    if (funAnimation()) funAnimation()->setVisible(false);
  }
  AnimalLocation::onCurrentAnimationChangedHandler(name);
}

void SpiderLocation::onAbilityToWalkRepeated() {
  playAbilityClipOnce();  // never armed again: the host sends the walk
}

// ---- hints

void SpiderLocation::showHelpActions() {
  if (!isIdleOrSleepStateActive() || isAbilityToWalk()) return;
  std::string action;
  // A meal drawn here is only the fallback: sleep replaces it with the wake-up hint, and an awake
  // spider not yet tapped gets the first-tap hint.
  if (!uncompletedActions().empty())
    action = MathMethods::randomChoice(uncompletedActions());
  if (isSleepingState()) {
    action = GameConst::WAKE_UP;
  } else if (!m_isIdleTapPlayed) {
    action = GameConst::IDLE_TAP;
  }
  showHelpFor(action);
}

std::string SpiderLocation::helpSpotType(const std::string& action) const {
  return action == FOURTH_EATING ? FOURTH_FOOD : AnimalLocation::helpSpotType(action);
}

// ---- teardown

void SpiderLocation::removeAll() {
  Utils::releaseDisplayObject(m_butterflyAnimation);
  for (Cloud& cloud : m_clouds) Utils::releaseDisplayObject(cloud.animation);
  AnimalLocation::removeAll();
}

}  // namespace game

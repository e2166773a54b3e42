/*
 * Builds the butterfly's scene once its bundle has loaded, then steers it by taps and by the names
 * of the clips that start. Food taps lead to the ability clip, whose start allows the walk and
 * whose end shows the water. From then on a second-food tap requests the walk, and the walk hides
 * the water again.
 */
#include "game/utils/Utils.h"
#include "game/view/locations/ButterflyLocation.h"

#include "game/GameConst.h"

namespace game {

void ButterflyLocation::onLoadedBundle() {
  addFunAnimation();
  m_funShovelAnimation = makeSceneAnimation();
  addChild(m_funShovelAnimation);
  m_funShovelAnimation->playScenario(FUN_SHOVEL_DEFAULT);
  addAnimalAnimation();
  m_waterCap = addStillImage(WATER_CAP, WATER_X, WATER_Y);
  addHelpParticles();
  callReady();
}

void ButterflyLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  // A shovel already playing is not restarted, but the tap still goes on to the base.
  if (type == FUN_SHOVEL && m_funShovelAnimation && m_funShovelAnimation->currentScenarioName() == FUN_SHOVEL_DEFAULT)
    m_funShovelAnimation->playScenario(FUN_SHOVEL_PLAY);
  AnimalLocation::onTouched(type);
}

void ButterflyLocation::animalSleepingStatesHandler(const std::string& type) {
  if (type == GameConst::FOOD) return;
  AnimalLocation::animalSleepingStatesHandler(type);
}

void ButterflyLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  if (type == GameConst::SECOND_FOOD) {
    // Until walking is allowed this tap is a meal; afterwards it asks for the walk, unless one is
    // already active.
    if (!isAbilityToWalk()) return play(GameConst::SECOND_EATING);
    if (!isWalkStateActive()) requestWalk();
    return;
  }
  if (type == GameConst::FOOD) {
    // The first accepted food tap plays "eatingWithAbility" and sets the flag; later ones play the
    // plain eating clip.
    play(m_isWater ? GameConst::EATING : EATING_WITH_ABILITY);
    m_isWater = true;
    return;
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

void ButterflyLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  if (name == ABILITY_TO_WALK_BUTTERFLY) {
    whenAnimalClipEnds(ABILITY_TO_WALK_BUTTERFLY, [this] {
      // This runs when the clip ends, by which time the image may have been released.
      if (m_waterCap) m_waterCap->setVisible(true);
    });
    allowWalk();
  } else if (name == GameConst::WALK && m_waterCap) {
    m_waterCap->setVisible(false);
  }
  AnimalLocation::onCurrentAnimationChangedHandler(name);
}

void ButterflyLocation::setAbilityToWalkAnimationTimeout() { dropAbilityToWalkTimeout(); }

void ButterflyLocation::removeAll() {
  Utils::releaseDisplayObject(m_funShovelAnimation);
  Utils::releaseDisplayObject(m_waterCap);
  AnimalLocation::removeAll();
}

}  // namespace game

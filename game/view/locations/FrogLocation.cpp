/*
 * Two flags record how far the frog has come and a third whether the bubble rests; onLoadedBundle
 * resets them before the first clip is played. A touch enters at onTouched, which deals with the
 * bubble first and then passes the type on to the base. The active handler moves the frog's two
 * flags forward, and showHelpActions reads them to choose the hint.
 */
#include "game/view/locations/FrogLocation.h"

#include "game/GameConst.h"
#include "game/core/processors/TimeProcessor.h"

namespace game {

void FrogLocation::onLoadedBundle() {
  m_isFrogTapped = false;
  m_isFoodEaten = false;
  m_isFunIdle = true;
  addFunAnimation(FUN_START);
  // The bubble's first step may already have torn the scene down.
  if (isRemoved()) return;
  if (!addVisitorAndAnimal()) return;
  addHelpParticles();
  callReady();
}

void FrogLocation::startFunAnimation() {
  if (isRemoved() || !funAnimation()) return;
  m_isFunIdle = true;
  funAnimation()->playScenario(FUN_START);
}

// The bubble's own rule stands in for the base's fun rule.
void FrogLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  if (type == GameConst::FUN && m_isFunIdle && funAnimation()) {
    m_isFunIdle = false;
    // Set before the tap clip plays: if playing it tears the scene down, removeAll finds this
    // timeout and drops it.
    TimeProcessor::setFreezableTimeout(this, &FrogLocation::startFunAnimation, FUN_RESTART_TIMEOUT);
    funAnimation()->playScenario(FUN_TAP);
    if (isRemoved()) return;
  }
  onStateTouched(type);
}

// "idleTap" carries the mosquito in: it refuses taps, the mosquito's idles do not.
bool FrogLocation::isIdleOrSleepStateActive() const {
  return state() != GameConst::IDLE_TAP && VisitedLocation::isIdleOrSleepStateActive();
}

void FrogLocation::animalSleepingStatesHandler(const std::string& type) {
  // Asleep, a food tap ends here and never reaches the base's handler.
  if (type == GameConst::FOOD) return;
  VisitedLocation::animalSleepingStatesHandler(type);
}

void FrogLocation::animalActiveStatesHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) {
    if (!acceptsTaps()) return;
    // Tap one sets the flag and plays "idleTap". Further taps play nothing until the food is
    // eaten, then "idleTap2".
    if (!m_isFrogTapped) {
      m_isFrogTapped = true;
      play(GameConst::IDLE_TAP);
    } else if (m_isFoodEaten) {
      play(IDLE_TAP_2);
    }
    return;
  }
  if (type == GameConst::WAKE || type == GameConst::FOOD) {
    if (!acceptsTaps() || !m_isFrogTapped || m_isFoodEaten) return;
    m_isFoodEaten = true;
    play(GameConst::EATING);
    return;
  }
  VisitedLocation::animalActiveStatesHandler(type);
}

void FrogLocation::onFinishedVisitorAnimation(const std::string& key) {
  forwardToHost(key);
  if (isRemoved()) return;
  VisitedLocation::onFinishedVisitorAnimation(key);
}

void FrogLocation::showHelpActions() {
  if (!acceptsTaps()) return;
  std::string action;
  if (isSleepingState()) {
    action = GameConst::WAKE_UP;
  } else if (!m_isFrogTapped) {
    action = GameConst::IDLE_TAP;
  } else if (!m_isFoodEaten) {
    action = GameConst::EATING;
  }
  // The walk overrides the earlier choices. With the frog tapped, the food eaten and no ability
  // clip played yet, the action stays empty.
  if (isAbilityToWalkPlayed()) action = GameConst::WALK;
  showHelpFor(action);
}

void FrogLocation::removeAll() {
  TimeProcessor::dropAllFreezableTimeouts(this, &FrogLocation::startFunAnimation);
  VisitedLocation::removeAll();
}

}  // namespace game

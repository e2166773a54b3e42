/*
 * The beetle and the rabbit run side by side with separate states. The beetle's step starts feed
 * m_funState, which decides whether a tap counts and when its return is timed. The rabbit's taps
 * are judged by state() in animalActiveStatesHandler.
 */
#include "game/view/locations/RabbitLocation.h"

#include "game/GameConst.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"

namespace game {

void RabbitLocation::onLoadedBundle() {
  addFunAnimation();
  // A smaller y lies higher on the screen.
  if (ScenarioAnimation* beetle = funAnimation()) beetle->setY(beetle->y() - designLength(FUN_RAISE));
  addAnimalAnimation();
  addHelpParticles();
  callReady();
}

void RabbitLocation::onCurrentFunAnimationChanged(const std::string& name) {
  AnimalLocation::onCurrentFunAnimationChanged(name);
  if (isRemoved()) return;
  m_funState = name;
  if (name != FUN_DEFAULT_STOP) return;
  // The cast cuts the fraction off: a draw of 0.5 gives 750, so the beetle is back after 2750 ms.
  const auto spread = static_cast<std::uint32_t>(RandomSource::next() * FUN_RETURN_SPREAD);
  TimeProcessor::setFreezableTimeout(this, &RabbitLocation::startFunDefault, FUN_RETURN_TIMEOUT + spread);
}

void RabbitLocation::startFunDefault() {
  if (ScenarioAnimation* beetle = funAnimation()) beetle->playScenario(GameConst::FUN_DEFAULT);
}

void RabbitLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  if (type == GameConst::FUN && m_funState == FUN_PLAYING_STOP && funAnimation())
    funAnimation()->playScenario(GameConst::FUN_PLAY);
  onStateTouched(type);
}

bool RabbitLocation::isAbilityToWalkStateActive() const { return state() == ABILITY_TO_WALK_LOOP; }

void RabbitLocation::animalActiveStatesHandler(const std::string& type) {
  // A walk tap may pass in the loop although the rabbit is not idle there; the exact state is
  // checked again below.
  const bool isWalkInLoop = type == GameConst::WALK && state().find(ABILITY_TO_WALK_LOOP) != std::string::npos;
  if (!isIdleOrSleepStateActive() && !isWalkInLoop) return;
  if (type == GameConst::ANIMAL) return play(GameConst::IDLE_TAP);
  if (type == GameConst::WALK) {
    if (state() == ABILITY_TO_WALK_LOOP && isAbilityToWalk() && isAbilityToWalkPlayed()) requestWalk();
    return;
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

// Left empty because the eating scenario leads into the ability clip by itself, so no timeout has
// to start it.
void RabbitLocation::setAbilityToWalkAnimationTimeout() {}

void RabbitLocation::removeAll() {
  TimeProcessor::dropAllFreezableTimeouts(this, &RabbitLocation::startFunDefault);
  AnimalLocation::removeAll();
}

}  // namespace game

/*
 * Two flags steer the taps: one chooses between the two tap clips, the other narrows the scene to
 * walk taps. Both are set from the animation's own progress, not from the tap itself.
 */
#include "game/view/locations/LadybugLocation.h"

#include "game/GameConst.h"

namespace game {

bool LadybugLocation::isIdleOrSleepStateActive() const {
  // While either tap clip is shown the ladybug counts as busy, so animalActiveStatesHandler drops
  // the tap.
  return state() != GameConst::IDLE_TAP && state() != IDLE_SECOND_TAP && AnimalLocation::isIdleOrSleepStateActive();
}

void LadybugLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  if (m_isAnimationsWithLadybugNeeded) {
    if (type == GameConst::WALK) AnimalLocation::animalActiveStatesHandler(type);
    return;
  }
  if (type == GameConst::ANIMAL) return play(m_isIdleTapPlayed ? IDLE_SECOND_TAP : GameConst::IDLE_TAP);
  AnimalLocation::animalActiveStatesHandler(type);
}

void LadybugLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  if (name == GameConst::IDLE_TAP) {
    m_isIdleTapPlayed = true;
  } else if (name == GameConst::ABILITY_TO_WALK) {
    whenAnimalClipEnds(GameConst::ABILITY_TO_WALK, [this] { m_isAnimationsWithLadybugNeeded = true; });
  }
  AnimalLocation::onCurrentAnimationChangedHandler(name);
}

HelpSpotPtr LadybugLocation::getHelpObjectParams(const std::string& name) {
  // The second tap has no hint spot of its own here and borrows that of "idleTap".
  return AnimalLocation::getHelpObjectParams(name == IDLE_SECOND_TAP ? GameConst::IDLE_TAP : name);
}

}  // namespace game

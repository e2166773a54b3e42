/*
 * Runs three fish from one table that links each tap zone to its reactions and to a flag for whose
 * turn is next. Taps look up the zone to choose a clip, the idle test looks up the current state
 * to refuse taps, and the hint looks up an action to find its fish. Whatever the table doesn't
 * match goes to the visited scene's own handling.
 */
#include "game/view/locations/FishLocation.h"

#include "game/GameConst.h"
#include "game/utils/Utils.h"

namespace game {

// The last entry is a pointer to a member, so the shared table holds no state and each scene flips
// its own flags.
const FishLocation::Fish FishLocation::FISHES[3] = {
    {GameConst::ANIMAL, GameConst::SLEEP_TAP, GameConst::IDLE_TAP, IDLE_TAP_2, &FishLocation::m_isIdleTapEven},
    {SECOND_ANIMAL, SECOND_SLEEP_TAP, SECOND_IDLE_TAP, SECOND_IDLE_TAP_2, &FishLocation::m_isSecondIdleTapEven},
    {THIRD_ANIMAL, THIRD_SLEEP_TAP, THIRD_IDLE_TAP, THIRD_IDLE_TAP_2, &FishLocation::m_isThirdIdleTapEven}};

// Bottom to top: the clock, the fun object, the visiting cat, the fish, the hint.
void FishLocation::onLoadedBundle() {
  // Clearing the flags makes each fish begin with its first reaction.
  for (const Fish& fish : FISHES) this->*fish.isIdleTapEven = false;
  addFunClockAnimation();
  // Starting a clip may lead to the scene's removal, so nothing more is added after a teardown.
  if (isRemoved()) return;
  addFunAnimation();
  if (isRemoved()) return;
  if (!addVisitorAndAnimal()) return;
  addHelpParticles();
  callReady();
}

void FishLocation::addFunClockAnimation() {
  m_clockFunAnimation = makeSceneAnimation();
  addChild(m_clockFunAnimation);
  m_clockFunAnimation->playScenario(CLOCK_FUN);
}

// A fish's awake reaction refuses taps; the base test is case-sensitive, so the second and
// third fish's sleep reactions refuse them as well.
bool FishLocation::isIdleOrSleepStateActive() const {
  for (const Fish& fish : FISHES)
    if (state() == fish.idleTap || state() == fish.idleTap2) return false;
  return VisitedLocation::isIdleOrSleepStateActive();
}

void FishLocation::animalSleepingStatesHandler(const std::string& type) {
  if (type == SECOND_ANIMAL || type == THIRD_ANIMAL) {
    // The first fish skips this test and takes the base path below.
    if (!isIdleOrSleepStateActive()) return;
    return play(type == SECOND_ANIMAL ? SECOND_SLEEP_TAP : THIRD_SLEEP_TAP);
  }
  VisitedLocation::animalSleepingStatesHandler(type);
}

void FishLocation::animalActiveStatesHandler(const std::string& type) {
  for (const Fish& fish : FISHES) {
    if (type != fish.zone) continue;
    if (!acceptsTaps()) return;
    bool& isEven = this->*fish.isIdleTapEven;
    // Accepted taps on the second fish play "secondIdleTap", "secondIdleTap2", then
    // "secondIdleTap" again. A refused tap returns earlier and leaves the turn unchanged.
    play(isEven ? fish.idleTap2 : fish.idleTap);
    isEven = !isEven;
    return;
  }
  VisitedLocation::animalActiveStatesHandler(type);
}

void FishLocation::onVisitorAnimationChanged(const std::string& key) {
  VisitedLocation::onVisitorAnimationChanged(key);
  // The base handler runs first and may end in a teardown, so the hint is touched only if the
  // scene still stands.
  if (key == ABILITY_TO_WALK_STOP && !isRemoved()) removeHelpActions();
}

// Each fish's reactions point to that fish.
std::string FishLocation::helpSpotType(const std::string& action) const {
  // Both reactions map to one zone: "thirdIdleTap" and "thirdIdleTap2" each give "thirdAnimal".
  for (const Fish& fish : FISHES)
    if (action == fish.idleTap || action == fish.idleTap2) return fish.zone;
  return VisitedLocation::helpSpotType(action);
}

void FishLocation::removeAll() {
  // The clock is this class's own part, so it is released before the base teardown.
  Utils::releaseDisplayObject(m_clockFunAnimation);
  VisitedLocation::removeAll();
}

}  // namespace game

/*
 * Lets a visitor's clips stand where the host's ability clip would: finishing the necessary
 * actions starts its arrival, its loop step unlocks the walk tap, the tap starts its exit, and the
 * exit's end requests the host's walk.
 */
#include "game/view/locations/VisitedLocation.h"

#include "game/GameConst.h"
#include "game/utils/Utils.h"

namespace game {

void VisitedLocation::addVisitorAnimation() {
  m_visitorAnimation = makeSceneAnimation([this](const std::string& key) { onVisitorAnimationChanged(key); });
  addChild(m_visitorAnimation);
}

bool VisitedLocation::addVisitorAndAnimal() {
  addVisitorAnimation();
  addAnimalAnimation();
  return !isRemoved();
}

void VisitedLocation::onAbilityToWalkRepeated() {
  if (isWalkStateActive()) return;
  playAbilityClipOnce();  // the visitor comes once
  if (m_visitorAnimation) m_visitorAnimation->playScenario(GameConst::ABILITY_TO_WALK);
}

void VisitedLocation::onVisitorAnimationChanged(const std::string& key) {
  // Unlocking at the loop, not at the arrival, means that a tap made while the visitor is still
  // coming is refused.
  if (key == ABILITY_TO_WALK_START_LOOP) allowWalk();
  forwardToHost(key);
}

void VisitedLocation::animalActiveStatesHandler(const std::string& type) {
  if (type != GameConst::WALK) return AnimalLocation::animalActiveStatesHandler(type);
  if (!acceptsTaps() || isWalkStateActive()) return;
  if (!isAbilityToWalk() || !isAbilityToWalkPlayed() || m_isWalkPlaying || !m_visitorAnimation) return;
  // Nothing here lowers this flag, so a second tap cannot restart the exit.
  m_isWalkPlaying = true;
  // Listening starts only now, so the ends of the arrival clips go unheard.
  m_visitorAnimation->setOnCurrentAnimationCompleted(
      whileStanding([this](const std::string& key) { onFinishedVisitorAnimation(key); }));
  m_visitorAnimation->playScenario(ABILITY_TO_WALK_STOP);
}

void VisitedLocation::onFinishedVisitorAnimation(const std::string& key) {
  if (key != ABILITY_TO_WALK_STOP || !m_visitorAnimation) return;
  m_visitorAnimation->stop();  // it stays shown where its exit ended
  requestWalk();
}

void VisitedLocation::removeAll() {
  Utils::releaseDisplayObject(m_visitorAnimation);
  AnimalLocation::removeAll();
}

}  // namespace game

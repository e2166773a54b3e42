#include "game/utils/Utils.h"
#include "game/view/locations/DogLocation.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/utils/Design.h"

namespace game {
namespace {

bool hasPart(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The highest frame a scenario shows, or -1 for none.
int highestFrame(const Scenario& scenario) {
  int highest = -1;
  for (const auto* frames : {&scenario.sequence(), &scenario.loop()})
    for (int frame : *frames) highest = std::max(highest, frame);
  return highest;
}

}  // namespace

// ---- loading

void DogLocation::onLoadedBundle() {
  addFlowersAnimations();
  addAnimalAnimation();
  if (isRemoved()) return;  // the host left during the first step start
  // The last flower stands in front of the dog.
  if (!m_flowersAnimations.empty() && m_flowersAnimations.back()) addChild(m_flowersAnimations.back());
  addHelpParticles();
  callReady();
}

void DogLocation::addFlowersAnimations() {
  if (!data()) return;
  for (const TouchZone& zone : data()->touchObjects)
    if (hasPart(zone.type, GameConst::FLOWER)) m_flowersAnimations.push_back(addFlower(zone));
}

AssetAnimationPtr DogLocation::addFlower(const TouchZone& zone) {
  const auto& store = GameGlobs::assets();
  std::vector<engine::TexturePtr> textures;
  if (store) textures = store->getTextures(zone.animationName);
  const std::string what = "the flower \"" + zone.type + "\" (\"" + zone.animationName + "\")";
  if (textures.empty()) {
    engine::trace("[ DogLocation ] : " + what + " has no textures; left out");
    return nullptr;
  }
  auto flower = std::make_shared<AssetAnimation>(std::move(textures), FLOWER_FPS);
  flower->init(zone.animationName);
  const Scenario* bloom = flower->scenario(FLOWER_BLOOMS_SCENARIO);
  if (!bloom || highestFrame(*bloom) >= flower->totalFrames()) {
    engine::trace("[ DogLocation ] : " + what + " has " + std::to_string(flower->totalFrames()) +
                  " textures, too few for \"" + FLOWER_BLOOMS_SCENARIO + "\"" + (bloom ? "" : ", which it lacks") +
                  "; left out");
    flower->dispose();
    return nullptr;
  }
  flower->setPosition(design(zone.x, zone.y));
  AppClock::clock().add(flower);  // its default scenario shows frame 0 and takes it off again
  addChild(flower);
  return flower;
}

// ---- taps

void DogLocation::onTouched(const std::string& type) {
  if (isRemoved()) return;
  if (hasPart(type, GameConst::FLOWER)) return onFlowerTouchedHandler(type);
  AnimalLocation::onTouched(type);
}

void DogLocation::onFlowerTouchedHandler(const std::string& type) {
  const std::size_t at = type.find(GameConst::FLOWER) + std::strlen(GameConst::FLOWER);
  if (at >= type.size() || type[at] < '1' || type[at] > '9') return;
  const auto index = static_cast<std::size_t>(type[at] - '1');
  if (index >= m_flowersAnimations.size() || !m_flowersAnimations[index]) return;
  const AssetAnimationPtr& flower = m_flowersAnimations[index];
  if (flower->currentScenarioName() == FLOWER_BLOOMS_SCENARIO) return;  // still blooming
  // The flower's sound is the entry "flower" of the dog's location sounds.
  if (const std::string* sound = AnimalData::soundOf(data()->locationSounds, GameConst::FLOWER))
    SoundProcessor::playSound(*sound);
  flower->setupScenario(FLOWER_BLOOMS_SCENARIO, AssetAnimation::AUTO_PLAY);
  AppClock::clock().add(flower);  // the end of the bloom stops it and takes it off again
}

bool DogLocation::isSecondMealNext() {
  m_currentFoodId = m_currentFoodId == 0 ? 1 : 0;
  return m_currentFoodId == 1;
}

// Unlike the base, the ability state refuses taps: the cat is on its way.
void DogLocation::animalActiveStatesHandler(const std::string& type) {
  if (!isIdleOrSleepStateActive()) return;
  if (m_isAnimationsWithCatNeeded) return animalActiveStatesWithAbilityToWalkHandler(type);
  if (type == GameConst::ANIMAL) return play(GameConst::IDLE_TAP);
  if (type == GameConst::FOOD || type == GameConst::SECOND_FOOD) {
    m_isFirstEating = true;
    return AnimalLocation::animalActiveStatesHandler(isSecondMealNext() ? GameConst::SECOND_FOOD : GameConst::FOOD);
  }
  AnimalLocation::animalActiveStatesHandler(type);
}

void DogLocation::animalActiveStatesWithAbilityToWalkHandler(const std::string& type) {
  if (type == GameConst::ANIMAL) return play(IDLE_TAP_WITH_CAT);
  if (type == GameConst::FOOD || type == GameConst::SECOND_FOOD)
    return play(isSecondMealNext() ? SECOND_EATING_WITH_CAT : EATING_WITH_CAT);
  if (type == GameConst::WALK) AnimalLocation::animalActiveStatesHandler(type);
}

// ---- the ability clip

void DogLocation::onCurrentAnimationChangedHandler(const std::string& name) {
  if (name == GameConst::ABILITY_TO_WALK)
    whenAnimalClipEnds(GameConst::ABILITY_TO_WALK, [this] { m_isAnimationsWithCatNeeded = true; });
  AnimalLocation::onCurrentAnimationChangedHandler(name);
}

// Both meals come from one bowl, so a meal's hint depends only on whether a food tap has been
// made: "eating" (its voice, the "food" spot) before the first, "secondEating" after it.
HelpSpotPtr DogLocation::getHelpObjectParams(const std::string& name) {
  if (!m_isFirstEating && name == GameConst::SECOND_EATING)
    return AnimalLocation::getHelpObjectParams(GameConst::EATING);
  if (m_isFirstEating && name == GameConst::EATING)
    return AnimalLocation::getHelpObjectParams(GameConst::SECOND_EATING);
  return AnimalLocation::getHelpObjectParams(name);
}

// ---- teardown

void DogLocation::removeAll() {
  for (AssetAnimationPtr& flower : m_flowersAnimations) {
    if (flower) flower->stop();  // off the frame clock, also mid-bloom
    Utils::releaseDisplayObject(flower);
  }
  m_flowersAnimations.clear();
  AnimalLocation::removeAll();
}

}  // namespace game

/*
 * Shows the completed animals and runs an endless hint cycle over the uncompleted ones. The
 * constructor either goes straight to onLoadedBundle or gets there through the bundle load; that
 * step builds the display, reports ready once and arms the timer. The timer then calls
 * showHelpActions and removeHelpActions in turn, and the latter arms it again until teardown or
 * until there is nothing to hint at.
 */
#include "game/view/locations/ChoiceAnimalsLocation.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Utils.h"
#include "game/view/locations/SceneBundle.h"

namespace game {

ChoiceAnimalsLocation::ChoiceAnimalsLocation(ChoiceLocationParams params)
    : m_params(std::move(params)),
      m_completedActions(m_params.completedActions),
      m_uncompletedActions(m_params.uncompletedLocations),
      m_helpTimer([this] { showHelpActions(); }, [this] { removeHelpActions(); }) {
  m_data = AnimalData::of(m_params.animationDataName);  // traced when missing: no animals, no hints
  if (m_data) m_helpObjectsParams = m_data->helpObjects;

  if (m_completedActions.empty())
    onLoadedBundle();
  else
    loadAnimationBundle();
}

void ChoiceAnimalsLocation::loadAnimationBundle() {
  m_isBundleLoading = true;
  SceneBundle::load(m_params.bundlePath, lifeToken(), [this](engine::AnimationBundlePtr bundle) {
    m_isBundleLoading = false;
    // The scene may have been torn down during the load; keeping the bundle then would leave it
    // behind after the teardown.
    if (isRemoved()) return;
    keepAnimationBundle(std::move(bundle));
    onLoadedBundle();
  });
}

void ChoiceAnimalsLocation::onLoadedBundle() {
  // There is no bundle when no animal is completed or the load failed; the hint is built all the
  // same.
  if (animationBundle()) addAnimalsAnimations();
  addHelpParticles();
  if (m_params.callback) {
    // Moved out and cleared before the call, so a nested call can't run it again.
    const auto ready = std::move(m_params.callback);  // once
    m_params.callback = nullptr;
    ready();
  }
  // The callback may have torn the scene down, and arming now would restart a cycle that removeAll
  // has ended.
  if (!isRemoved()) setHelpActionsTimeout();
}

void ChoiceAnimalsLocation::addAnimalsAnimations() {
  for (const std::string& name : m_completedActions) {
    auto animation = std::make_shared<ScenarioAnimation>(m_data);
    animation->setBundle(animationBundle());
    animation->playScenario(name);
    addChild(animation);  // above the previous ones
    m_animalsAnimations.push_back(std::move(animation));
  }
}

void ChoiceAnimalsLocation::addHelpParticles() {
  m_helpParticles = std::make_shared<HelpParticles>();
  addChild(m_helpParticles);  // above the animations
}

void ChoiceAnimalsLocation::setHelpActionsTimeout() { m_helpTimer.arm(HELP_DELAY); }

void ChoiceAnimalsLocation::showHelpActions() {
  if (m_uncompletedActions.empty()) return;  // the timer stays activated: the cycle ends
  const int count = static_cast<int>(m_uncompletedActions.size());
  // With three names the index is held to 0..2, whatever the random helper returns.
  const int index = std::clamp(MathMethods::randomIndex(count), 0, count - 1);
  // A spot missing for that animal skips this turn only.
  if (m_helpParticles) m_helpParticles->showByTween(getHelpObjectParams(m_uncompletedActions[index]));
  // Counted from the arming, a hint shows at 1000 ms, starts to fade at 3000 and is removed at
  // 3500; the next shows at 4500.
  m_helpTimer.scheduleRemoval(HELP_REMOVE_TIMEOUT);
}

HelpSpotPtr ChoiceAnimalsLocation::getHelpObjectParams(const std::string& name) const {
  for (const HelpSpotPtr& spot : m_helpObjectsParams) {
    if (spot->type != name) continue;
    // The spot is shared with the animal data, so these settings are written into the record
    // itself, anew for each hint.
    spot->showTimeout = HELP_SHOW_TIMEOUT;
    spot->isSecondShow = false;
    return spot;
  }
  return nullptr;
}

void ChoiceAnimalsLocation::removeHelpActions() {
  m_helpTimer.deactivate();
  if (m_helpParticles) m_helpParticles->hideImmediately();
  setHelpActionsTimeout();
}

void ChoiceAnimalsLocation::removeAll() {
  if (!markRemoved()) return;
  m_params.callback = nullptr;
  m_helpTimer.dropAll();
  // The animals play from the bundle, so they are released before it is disposed.
  releasePartsAndBundle(m_helpParticles, m_animalsAnimations);
}

}  // namespace game

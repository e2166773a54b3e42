/*
 * playScenario and the end of a clip both lead to startStep, which follows jumps and skips until
 * it can show a clip. m_currentStep then already points at the following step, so the shown one is
 * at m_currentStep - 1. Since callbacks may play another scenario or tear the player down,
 * m_generation is compared after each of them.
 */
#include "game/utils/Design.h"
#include "game/view/locations/ScenarioAnimation.h"

#include "engine/core/Trace.h"
#include "engine/events/Event.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"

namespace game {
namespace {

void traceLine(const std::string& line) { engine::trace("[ ScenarioAnimation ] : " + line); }

}  // namespace

ScenarioAnimation::ScenarioAnimation(AnimalDataPtr data) : m_data(std::move(data)) {}

ScenarioAnimation::~ScenarioAnimation() {
  // An owner that let go without removeAll: the clip must not stay on the shared clock.
  if (!m_animation) return;
  AppClock::clock().remove(m_animation.get());
  m_animation->removeEventListener(engine::events::COMPLETE, this, &ScenarioAnimation::onAnimationComplete);
  m_animation->dispose();
}

// On a miss m_currentScenario is null while the old name and step stay. The running clip then
// reports no completion, and startStep returns at once.
bool ScenarioAnimation::enterScenario(const std::string& name) {
  m_currentScenario = m_data ? m_data->scenario(name) : nullptr;
  if (!m_currentScenario) {
    traceLine((m_data ? "\"" + m_data->dataName + "\" has" : std::string("no data record, so")) + " no scenario \"" +
              name + "\"; the shown clip runs on");
    return false;
  }
  m_currentScenarioName = name;
  m_currentStep = 0;
  return true;
}

void ScenarioAnimation::playScenario(const std::string& scenarioName) {
  const auto self = weak_from_this().lock();  // an owner dropping us in a callback must not free us here
  m_chainDepth = 0;
  if (enterScenario(scenarioName)) startStep();
}

void ScenarioAnimation::startStep() {
  // A loop, not recursion: a jump or a skipped step just goes round again.
  for (;;) {
    if (!m_currentScenario) return;
    const std::vector<ScenarioStep>& steps = m_currentScenario->steps;
    if (m_currentStep >= steps.size()) return;  // after the last step the shown clip stays
    const ScenarioStep& step = steps[m_currentStep];  // the record outlives us: we hold it

    if (step.type == ScenarioStep::Kind::Scenario) {
      // Jumps and skips share this count: 32 in a row are followed, the 33rd stops the player. It
      // starts again from 0 at playScenario and at each reported clip end.
      if (++m_chainDepth > MAX_CHAIN_DEPTH) {
        traceLine("scenario \"" + m_currentScenarioName + "\" jumps in a cycle without a clip; stopped");
        return;
      }
      // The result is not needed: after a miss the next pass finds no current scenario and
      // returns.
      enterScenario(step.scenarioName);
      continue;
    }

    const std::string& key = step.animationName;
    // m_data needs no check here, since a current scenario can only come from it.
    const std::string* mapped = AnimalData::soundOf(m_data->animationNames, key);
    const std::string timelineName = mapped ? *mapped : std::string();
    if (timelineName.empty() || !m_bundle || !m_bundle->timeline(timelineName)) {
      traceLine("step \"" + key + "\" of scenario \"" + m_currentScenarioName + "\" has no timeline" +
                (timelineName.empty() ? std::string() : " \"" + timelineName + "\"") + "; skipped");
      ++m_currentStep;
      if (++m_chainDepth > MAX_CHAIN_DEPTH) {
        traceLine("scenario \"" + m_currentScenarioName + "\" finds no clip to show; stopped");
        return;
      }
      continue;
    }

    // The previous clip is still shown while the owner hears of the new step.
    const unsigned generation = ++m_generation;
    if (m_onCurrentAnimationChanged) {
      m_onCurrentAnimationChanged(key);
      // If the count rose to 6 for this step and the callback played another scenario, it is now 7
      // or more. That scenario has taken over, and going on would replace its clip.
      if (isDisposed() || generation != m_generation) return;
    }
    m_isPlayAndStopped = step.playAndStop;
    takeDownClip();

    engine::BundleClipPtr clip = m_bundle->createClip(timelineName);  // traces when the bundle has gone
    ++m_currentStep;
    if (!clip) return;
    const double scale = GameGlobs::scale() > 0 ? GameGlobs::scale() : 1;
    // Undoes the global scale: at 2 the clip is scaled by 0.5. A scale of zero or less counts as
    // 1, which avoids the division by zero.
    clip->setScale(static_cast<float>(1 / scale));
    clip->setPosition(design(0, 0));  // clips are drawn from the design canvas's origin
    clip->play();
    addChild(clip);
    AppClock::clock().add(clip);
    m_animation = clip;
    m_animationName = timelineName;
    // Other kinds of step get no listener, so their end is not reported and a queued scenario does
    // not start from them.
    if (step.type == ScenarioStep::Kind::Sequence || step.type == ScenarioStep::Kind::Loop) {
      clip->addEventListener(engine::events::COMPLETE, this, &ScenarioAnimation::onAnimationComplete);
    } else if (step.type == ScenarioStep::Kind::Idle) {
      clip->gotoAndStop(step.frame);
    }
    return;
  }
}

void ScenarioAnimation::takeDownClip() {
  if (!m_animation) return;
  // The local pointer keeps the clip alive through the teardown, while the member is already empty
  // for anything that asks in between.
  const engine::BundleClipPtr clip = std::move(m_animation);
  m_animation.reset();
  m_animationName.clear();
  clip->removeEventListener(engine::events::COMPLETE, this, &ScenarioAnimation::onAnimationComplete);
  clip->stop();
  // Counted down so that a removal does not shift the children still to come.
  for (int i = clip->numChildren() - 1; i >= 0; --i) clip->removeChildAt(i, true);
  AppClock::clock().remove(clip.get());
  clip->removeFromParent(true);
}

void ScenarioAnimation::onAnimationComplete() {
  // Keeps the player alive to the end of this method, even if the owner drops it in the callback.
  const auto self = weak_from_this().lock();
  m_chainDepth = 0;
  const unsigned generation = m_generation;
  if (m_currentScenario && m_onCurrentAnimationCompleted && m_currentStep > 0) {
    const std::vector<ScenarioStep>& steps = m_currentScenario->steps;
    if (m_currentStep <= steps.size()) {
      m_onCurrentAnimationCompleted(std::string(steps[m_currentStep - 1].animationName));
      if (isDisposed() || generation != m_generation) return;
    }
  }
  // A queued scenario takes the place of the steps left in the current one: queued during step 1
  // of 3, it starts when that clip ends, and steps 2 and 3 are not played.
  if (!m_nextScenarioName.empty()) {
    const std::string queued = m_nextScenarioName;
    if (enterScenario(queued)) startStep();
    m_nextScenarioName.clear();  // also what a change callback just queued: it never starts
    return;
  }
  // Holds the last frame; if no step follows, that frame stays shown.
  if (m_isPlayAndStopped && m_animation) m_animation->gotoAndStop(m_animation->totalFrames());
  startStep();
}

void ScenarioAnimation::stop() {
  if (m_animation) m_animation->stop();
}

void ScenarioAnimation::removeAll() {
  // Tells a step or completion interrupted by this call, from inside its callback, not to go on.
  ++m_generation;
  takeDownClip();
}

void ScenarioAnimation::dispose() {
  if (isDisposed()) return;
  removeAll();
  Container::dispose();
}

}  // namespace game

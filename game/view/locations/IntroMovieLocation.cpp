/*
 * The constructor starts the load, and the loaded bundle leads to the movie, then to the ready
 * callback. The end of the clip comes back through onFinishedGameHandler, which passes it on once.
 * removeAll clears both hooks before it releases the movie and the bundle.
 */
#include "game/view/locations/IntroMovieLocation.h"

#include "game/utils/Utils.h"
#include "game/view/locations/SceneBundle.h"

namespace game {

IntroMovieLocation::IntroMovieLocation(LocationParams params) : m_params(std::move(params)) { loadAnimationBundle(); }

void IntroMovieLocation::loadAnimationBundle() {
  SceneBundle::load(
      m_params.bundlePath, lifeToken(), [this](engine::AnimationBundlePtr bundle) { onLoadedBundle(std::move(bundle)); },
      m_params.drawnScale);
}

void IntroMovieLocation::onLoadedBundle(engine::AnimationBundlePtr bundle) {
  if (isRemoved()) return;
  keepAnimationBundle(std::move(bundle));
  if (animationBundle()) addAnimalsAnimations();
  if (m_params.callback) {
    // Moved out and cleared before the call, so that a callback which tears the scene down does
    // not destroy the function still running.
    const auto ready = std::move(m_params.callback);  // once
    m_params.callback = nullptr;
    ready();
  }
}

void IntroMovieLocation::addAnimalsAnimations() {
  m_movieAnimation = std::make_shared<ScenarioAnimation>(AnimalData::of(m_params.animationDataName));
  m_movieAnimation->setBundle(animationBundle());
  m_movieAnimation->setOnCurrentAnimationCompleted([this](const std::string&) { onFinishedGameHandler(); });
  m_movieAnimation->playScenario(SCENARIO_NAME);
  addChild(m_movieAnimation);
}

void IntroMovieLocation::onFinishedGameHandler() {
  // The player may report a clip's end more than once; the flag lets the first report through.
  if (m_isFinished || isRemoved()) return;
  m_isFinished = true;
  if (m_movieAnimation) m_movieAnimation->stop();  // the last frame stays shown
  if (m_onFinishedGame) {
    const auto hook = m_onFinishedGame;  // the hook may tear the scene down
    hook();
  }
}

void IntroMovieLocation::removeAll() {
  if (!markRemoved()) return;
  m_onFinishedGame = nullptr;
  m_params.callback = nullptr;
  releasePartsAndBundle(m_movieAnimation);
}

}  // namespace game

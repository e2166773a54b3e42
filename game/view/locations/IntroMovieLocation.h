#pragma once
// The intro's scene: loads the intro's animation bundle and plays its one movie clip once; at
// the last frame it stops there (the frame stays shown) and calls the end hook once. The ready
// callback comes once the movie runs, and also when the bundle fails to load (traced), so that
// the overlay fades and the skip button leads on. After removeAll, or once the scene is
// disposed, a late bundle does nothing.
#include <functional>
#include <memory>

#include "engine/anim/AnimationBundle.h"
#include "game/view/locations/BundleScene.h"
#include "game/view/locations/LocationParams.h"
#include "game/view/locations/ScenarioAnimation.h"

namespace game {

class IntroMovieLocation : public BundleScene {
 public:
  static constexpr const char* SCENARIO_NAME = "introMovie";

  // params: {bundlePath, animationDataName, callback, drawnScale}; starts loading the bundle.
  explicit IntroMovieLocation(LocationParams params);

  void onFinishedGame(std::function<void()> hook) { m_onFinishedGame = std::move(hook); }
  void removeAll() override;

  ScenarioAnimation* movieAnimation() const { return m_movieAnimation.get(); }
  bool isFinished() const { return m_isFinished; }

 private:
  void loadAnimationBundle();
  void onLoadedBundle(engine::AnimationBundlePtr bundle);
  void addAnimalsAnimations();
  void onFinishedGameHandler();

  LocationParams m_params;
  ScenarioAnimationPtr m_movieAnimation;
  std::function<void()> m_onFinishedGame;
  bool m_isFinished = false;
};

using IntroMovieLocationPtr = std::shared_ptr<IntroMovieLocation>;

}  // namespace game

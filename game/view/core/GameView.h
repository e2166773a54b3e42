#pragma once
// The view root: starts the services, loads the first loading screen and the main assets,
// builds every screen view once and the rate dialog's layer above them, then hands over to
// the screen flow.
#include <functional>
#include <memory>

#include "game/view/core/templates/GameViewTemplate.h"

namespace engine {
class AssetStore;
}

namespace game {

class RateDialogLayer;

class GameView : public GameViewTemplate {
 public:
  static constexpr double BUILD_DELAY_SECONDS = 0.15;

  void init(Model& model);
  void start(std::function<void()> onViewBuildCompleted, std::function<void()> onPreloaderCompleted);

  // The first loading screen while it exists (it disposes itself at the end of its fade).
  MainPreloader* preloader() const;
  // Where the rate dialog shows, above everything; nullptr before the views are built.
  RateDialogLayer* rateDialogLayer() const;

 protected:
  void buildView(std::function<void()> onFinishBuild) override;

 private:
  void onPreloaderLoaded(std::function<void()> onPreloaderCompleted);
  void onMainAssetsLoaded();
  void onViewBuildCompletedDelay();

  std::shared_ptr<engine::AssetStore> m_preloaderStore;
  std::function<void()> m_onViewBuildCompleted;
  std::shared_ptr<RateDialogLayer> m_rateDialogLayer;
};

}  // namespace game

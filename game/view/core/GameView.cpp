/*
 * Runs the start-up as a chain of callbacks: init starts the services, start loads the preloader's
 * pictures, then the main assets load behind the preloader, and after a short delay the views are
 * built and the preloader is removed. Each delayed step holds a life token and does nothing if the
 * view has gone by then, since the callbacks capture a bare this.
 */
#include "game/view/core/GameView.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Memory.h"
#include "game/GameGlobs.h"
#include "game/MainPreloader.h"
#include "game/core/AppClock.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/CustomFontsLoader.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/core/RateDialogLayer.h"

namespace game {

// Null before the preloader's pictures have loaded and again once it is disposed, although
// m_preloader may still hold the object.
MainPreloader* GameView::preloader() const {
  return m_preloader && !m_preloader->isDisposed() ? m_preloader.get() : nullptr;
}

void GameView::init(Model& model) {
  m_model = &model;
  // In this order: rating, sounds (the base sounds start loading), fonts, progress, timeouts,
  // texts.
  AppRatingController::init();
  // The argument is evaluated first, so the sound store is made, and asks SoundProcessor::mixer(),
  // before this init runs. With no mixer at that point the base sounds start loading at once.
  SoundProcessor::init(AppBuilder::soundsAssets());
  CustomFontsLoader::init();
  LocationsDataController::init();
  TimeProcessor::init();
  TextProcessor::init();
}

void GameView::start(std::function<void()> onViewBuildCompleted, std::function<void()> onPreloaderCompleted) {
  // Must be set before the preloader's load completes, because onPreloaderLoaded loads the main
  // assets through GameGlobs.
  GameGlobs::setAssets(AppBuilder::assetManager());
  m_preloaderStore = AppBuilder::preloaderAssets();
  m_onViewBuildCompleted = std::move(onViewBuildCompleted);
  auto alive = lifeToken();
  m_preloaderStore->loadQueue([this, alive, onPreloaderCompleted] {
    if (!alive.expired()) onPreloaderLoaded(onPreloaderCompleted);
  });
}

void GameView::onPreloaderLoaded(std::function<void()> onPreloaderCompleted) {
  m_preloader = std::make_shared<MainPreloader>(m_preloaderStore);
  addChildAt(m_preloader, 0);  // below every screen view added later
  if (onPreloaderCompleted) onPreloaderCompleted();

  auto alive = lifeToken();
  // Weak, so the progress callback does not keep the preloader alive; late ratios are dropped.
  std::weak_ptr<MainPreloader> preloader = m_preloader;
  GameGlobs::assets()->loadQueue(
      [this, alive] {
        if (!alive.expired()) onMainAssetsLoaded();
      },
      {},
      // Bound to this one load: later loads of the main store report nothing here.
      [preloader](double ratio) {
        if (auto p = preloader.lock()) p->refreshLoaderBar(ratio);
      });
}

void GameView::onMainAssetsLoaded() {
  auto alive = lifeToken();
  AppClock::clock().delayedCall(BUILD_DELAY_SECONDS, [this, alive] {
    if (!alive.expired()) buildView([this] { onViewBuildCompletedDelay(); });
  });
}

// The layer is added in the template's completion, after the screen views, because a later child
// is drawn above earlier ones.
void GameView::buildView(std::function<void()> onFinishBuild) {
  engine::reclaimUnusedMemory();  // once, just before the views are built
  GameViewTemplate::buildView([this, onFinishBuild = std::move(onFinishBuild)] {
    // Above every screen and the overlay.
    m_rateDialogLayer = std::make_shared<RateDialogLayer>();
    addChild(m_rateDialogLayer);
    AppRatingController::setDialogHost(m_rateDialogLayer);
    if (onFinishBuild) onFinishBuild();
  });
}

RateDialogLayer* GameView::rateDialogLayer() const { return m_rateDialogLayer.get(); }

// The completion handler is called outside the removal callback, so it does not depend on the end
// of the fade.
void GameView::onViewBuildCompletedDelay() {
  if (m_preloader) {
    auto alive = lifeToken();
    m_preloader->remove([this, alive] {
      if (alive.expired()) return;
      m_preloaderStore.reset();  // its pictures served the first loading screen only
      AppBuilder::releasePreloaderAssets();
    });
  }
  if (m_onViewBuildCompleted) m_onViewBuildCompleted();
}

}  // namespace game

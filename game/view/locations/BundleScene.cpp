/*
 * Tears a scene down before its container is disposed, and disposes the bundle at most once.
 */
#include "game/view/locations/BundleScene.h"

namespace game {

// The derived scene is already destroyed here, so its removeAll can't be called.
BundleScene::~BundleScene() { disposeAnimationBundle(); }

void BundleScene::dispose() {
  if (isDisposed()) return;
  removeAll();
  Container::dispose();
}

void BundleScene::disposeAnimationBundle() {
  if (!m_animationBundle) return;
  m_animationBundle->dispose();
  m_animationBundle.reset();
}

}  // namespace game

#pragma once
// A scene that loads an animation bundle and owns it. Its players draw their clips from the
// bundle, so the teardown takes the scene's parts down first, in the order the scene gives,
// and disposes the bundle once, after them; a scene that is let go without a teardown disposes
// it last of all. Disposing the scene tears it down first.
#include <memory>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "engine/display/Container.h"
#include "game/utils/Utils.h"

namespace game {

class BundleScene : public engine::Container {
 public:
  ~BundleScene() override;

  // The scene's teardown; every scene's own tears down its parts with releasePartsAndBundle.
  virtual void removeAll() = 0;
  void dispose() override;

  // The bundle once it has loaded, until the teardown.
  const engine::AnimationBundlePtr& animationBundle() const { return m_animationBundle; }

 protected:
  void keepAnimationBundle(engine::AnimationBundlePtr bundle) { m_animationBundle = std::move(bundle); }
  // True from the first teardown on.
  bool isRemoved() const { return m_isRemoved; }
  // Marks the teardown; true the first time.
  bool markRemoved() { return !std::exchange(m_isRemoved, true); }
  // Each part (a held display object, or a list of them) torn down whole and forgotten, in the
  // order given, then the bundle disposed.
  template <class... Parts>
  void releasePartsAndBundle(Parts&... parts) {
    (release(parts), ...);
    disposeAnimationBundle();
  }

 private:
  template <class T>
  static void release(std::shared_ptr<T>& part) {
    Utils::releaseDisplayObject(part);
  }
  template <class T>
  static void release(std::vector<std::shared_ptr<T>>& parts) {
    for (std::shared_ptr<T>& part : parts) Utils::releaseDisplayObject(part);
    parts.clear();
  }
  void disposeAnimationBundle();

  engine::AnimationBundlePtr m_animationBundle;
  bool m_isRemoved = false;
};

}  // namespace game

#pragma once
// Loads a scene's animation bundle from the installed directory. The bundle folder is named
// relative to that directory and must stay inside it. The callback comes at a later frame with
// the bundle, or with nullptr after a trace when the folder is missing, leaves the installed
// directory or holds no readable manifest, so that a scene can go on without its animations.
// It never comes once `owner` (the scene's liveness token) has expired.
//
// `drawnScale` is the scale at which the scene draws its clips over the design canvas (1: at
// design size). The pages keep the pixels that shows at the screen's scale: a scene drawn at
// a page pixel or more to each screen pixel keeps them all, a smaller one only those shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationBundle.h"

namespace game {

class SceneBundle {
 public:
  using OnDone = std::function<void(engine::AnimationBundlePtr bundle)>;

  static void load(const std::string& bundlePath, std::weak_ptr<void> owner, OnDone onDone, double drawnScale = 1);
};

}  // namespace game

#pragma once
// Loads a scene's animation bundle from the installed directory. The bundle folder is named
// relative to that directory and must stay inside it. The callback comes at a later frame with
// the bundle, or with nullptr after a trace when the folder is missing, leaves the installed
// directory or holds no readable manifest, so that a scene can go on without its animations.
// It never comes once `owner` (the scene's liveness token) has expired.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationBundle.h"

namespace game {

class SceneBundle {
 public:
  using OnDone = std::function<void(engine::AnimationBundlePtr bundle)>;

  static void load(const std::string& bundlePath, std::weak_ptr<void> owner, OnDone onDone);
};

}  // namespace game

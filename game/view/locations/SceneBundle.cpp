/*
 * Turns a bundle name into a folder and hands it to the engine's loader. Both ways of failing, an
 * unresolvable path and a loader error, are traced and end in the same null callback, so a scene
 * has one outcome to test.
 */
#include "game/view/locations/SceneBundle.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/view/core/AppBuilder.h"

namespace game {
namespace {

void traceFailure(const std::string& bundlePath, const std::string& why) {
  engine::trace("[ SceneBundle ] : bundle \"" + bundlePath + "\" not loaded: " + why);
}

}  // namespace

void SceneBundle::load(const std::string& bundlePath, std::weak_ptr<void> owner, OnDone onDone, double drawnScale) {
  std::string error;
  const std::filesystem::path folder = engine::AssetPath::resolve(AppBuilder::appDirectory(), bundlePath, error);
  if (folder.empty()) {
    traceFailure(bundlePath, error);
    // Like every other outcome, at a later frame and only for a living owner.
    engine::MainThreadQueue::post([owner, onDone] {
      if (!owner.expired() && onDone) onDone(nullptr);
    });
    return;
  }
  // The page scale is passed last: screen scale 2 with clips drawn at 0.5 gives 4; a drawnScale of
  // zero or less counts as 1.
  engine::AnimationBundle::load(
      folder.string(), owner, [onDone](engine::AnimationBundlePtr bundle) { if (onDone) onDone(std::move(bundle)); },
      [bundlePath, onDone](const std::string& message) {
        traceFailure(bundlePath, message);
        if (onDone) onDone(nullptr);
      },
      static_cast<float>(GameGlobs::scale() / (drawnScale > 0 ? drawnScale : 1)));
}

}  // namespace game

#pragma once
// Plays one timeline of an animation bundle folder on the stage, scaled to fit it.
#include <memory>
#include <string>

#include "engine/display/Container.h"

namespace engine {

class AnimationBundle;
class Engine;

class BundleViewer : public Container {
 public:
  // Loads the folder; the timeline starts once the bundle is in. canvasWidth/Height: the
  // design canvas the bundle draws on (1920 x 1080 for the game's scenes).
  BundleViewer(Engine& engine, const std::string& folder, const std::string& timeline, float canvasWidth = 1920,
               float canvasHeight = 1080);
  ~BundleViewer() override;
  bool isPlaying() const { return m_playing; }

 private:
  Engine& m_engine;
  std::shared_ptr<AnimationBundle> m_bundle;
  bool m_playing = false;
};

}  // namespace engine

/*
 * Requests the bundle on construction; the load callback then creates the clip, scales it, adds it
 * to the display tree and the clock, and plays it. A failed load or an unknown timeline is only
 * traced, and isPlaying stays false.
 */
#include "engine/demo/BundleViewer.h"

#include <algorithm>

#include "engine/anim/AnimationBundle.h"
#include "engine/anim/BundleClip.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Engine.h"

namespace engine {

BundleViewer::BundleViewer(Engine& engine, const std::string& folder, const std::string& timeline, float canvasWidth,
                           float canvasHeight)
    : m_engine(engine) {
  // The smaller ratio keeps the whole canvas visible: a 960 x 1080 stage with a 1920 x 1080 canvas
  // gives min(0.5, 1) = 0.5.
  const float scale = std::min(engine.stage().stageWidth() / canvasWidth, engine.stage().stageHeight() / canvasHeight);
  AnimationBundle::load(
      folder, lifeToken(),
      [this, timeline, scale](std::shared_ptr<AnimationBundle> bundle) {
        m_bundle = std::move(bundle);
        auto clip = m_bundle->createClip(timeline);
        if (!clip) {
          std::string names;
          for (const auto& name : m_bundle->timelineNames()) names += " " + name;
          trace("[ BundleViewer ] : no timeline \"" + timeline + "\"; the bundle has:" + names);
          return;
        }
        clip->setScale(scale);
        addChild(clip);
        m_engine.clock().add(clip);
        clip->play();
        m_playing = true;
      },
      [folder](const std::string& message) { trace("[ BundleViewer ] : \"" + folder + "\": " + message); });
}

BundleViewer::~BundleViewer() {
  // Null until the load callback has run.
  if (m_bundle) m_bundle->dispose();
}

}  // namespace engine

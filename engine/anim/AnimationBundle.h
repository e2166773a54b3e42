#pragma once
// A loaded animation bundle (docs/bundle-format.md): its atlases and its timelines by name.
// load() reads, parses and decodes on a worker thread and builds the textures on the main
// thread through MainThreadQueue; its callback comes at a later drain, never inside load().
// dispose() frees the atlases: every clip still made from the bundle lets go of its parts at
// once and draws nothing from then on.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BundleClip.h"
#include "engine/anim/Timeline.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class AnimationBundle {
 public:
  using OnLoaded = std::function<void(std::shared_ptr<AnimationBundle>)>;
  using OnError = std::function<void(const std::string& message)>;

  // Loads the bundle in folder. Exactly one of the callbacks runs, on the main thread at a
  // later MainThreadQueue::drain, and only while owner (a liveness token, such as a display
  // object's lifeToken()) has not expired. Bad timelines and atlases are traced and left
  // out; only a folder without a readable manifest fails. Regions measure in design pixels,
  // one to a page pixel, whatever the pages keep: where the caller draws the bundle with
  // `pagePixelsPerScreenPixel` above 1, pages keep only the pixels shown, as the stores'
  // pictures do; at 1 or below (drawn at their size or larger) they keep every pixel.
  static void load(const std::string& folder, std::weak_ptr<void> owner, OnLoaded onLoaded, OnError onError = {},
                   float pagePixelsPerScreenPixel = 1);

  ~AnimationBundle();

  const std::string& folder() const { return m_folder; }
  // nullptr when the bundle has no such timeline or has been disposed.
  TimelinePtr timeline(std::string_view name) const;
  std::vector<std::string> timelineNames() const;
  // A new clip of the named timeline, on frame 1 and playing (the caller adds it to the frame
  // clock); nullptr with a trace when there is no such timeline or the bundle is disposed.
  BundleClipPtr createClip(std::string_view name);

  // Frees the atlases and timelines. Idempotent; destruction does it too.
  void dispose();
  bool isDisposed() const { return m_disposed; }

 private:
  friend class BundleLoading;
  explicit AnimationBundle(std::string folder) : m_folder(std::move(folder)) {}

  std::string m_folder;
  std::vector<TextureAtlasPtr> m_atlases;
  std::map<std::string, TexturePtr, std::less<>> m_regions;  // across atlases
  std::map<std::string, TimelinePtr, std::less<>> m_timelines;
  std::vector<std::weak_ptr<BundleClip>> m_clips;  // told to let go when the bundle goes
  bool m_disposed = false;
};

using AnimationBundlePtr = std::shared_ptr<AnimationBundle>;

}  // namespace engine

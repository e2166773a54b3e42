/*
 * Serves timelines and clips from a loaded bundle and cuts the clips loose when it is disposed.
 * BundleLoading fills the region and timeline maps before the caller gets the bundle. Clips are
 * remembered through weak pointers, so the bundle keeps none alive yet can reach the living ones
 * in dispose().
 */
#include "engine/anim/AnimationBundle.h"

#include "engine/anim/BundleLoading.h"
#include "engine/core/Trace.h"

namespace engine {

void AnimationBundle::load(const std::string& folder, std::weak_ptr<void> owner, OnLoaded onLoaded, OnError onError,
                           float pagePixelsPerScreenPixel) {
  BundleLoading::start(folder, pagePixelsPerScreenPixel, std::move(owner), std::move(onLoaded), std::move(onError));
}

AnimationBundle::~AnimationBundle() { dispose(); }

TimelinePtr AnimationBundle::timeline(std::string_view name) const {
  const auto it = m_timelines.find(name);
  return it == m_timelines.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationBundle::timelineNames() const {
  std::vector<std::string> names;
  for (const auto& [name, timeline] : m_timelines) names.push_back(name);
  return names;
}

BundleClipPtr AnimationBundle::createClip(std::string_view name) {
  TimelinePtr data = timeline(name);
  if (!data) {
    trace("[ AnimationBundle ] : \"" + m_folder + "\" has no timeline \"" + std::string(name) + "\"" +
          (m_disposed ? " (disposed)" : ""));
    return nullptr;
  }
  std::vector<TexturePtr> textures;
  // find() needs no end() check here: BundleLoading::finishOnMain keeps a timeline only if every
  // part's region is in m_regions.
  for (const TimelinePart& part : data->parts()) textures.push_back(m_regions.find(part.region)->second);
  auto clip = std::make_shared<BundleClip>(std::move(data), std::move(textures), m_folder);
  // Drops the entries of clips that have died, so the list does not grow with every clip ever
  // made.
  std::erase_if(m_clips, [](const std::weak_ptr<BundleClip>& c) { return c.expired(); });
  m_clips.push_back(clip);
  return clip;
}

void AnimationBundle::dispose() {
  if (m_disposed) return;
  // Set before the clips let go, so that a dispose() called again from there returns at once.
  m_disposed = true;
  // Clips first, so that no texture of ours outlives the bundle in a clip's parts.
  auto clips = std::move(m_clips);
  for (auto& weak : clips)
    if (auto clip = weak.lock()) clip->releaseBundle();
  m_timelines.clear();
  m_regions.clear();
  m_atlases.clear();
}

}  // namespace engine

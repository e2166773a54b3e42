#include "engine/anim/BundleClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"

namespace engine {

BundleClip::BundleClip(TimelinePtr timeline, std::vector<TexturePtr> partTextures, std::string bundleName)
    : m_timeline(std::move(timeline)), m_partTextures(std::move(partTextures)), m_bundleName(std::move(bundleName)) {
  m_partTextures.resize(m_timeline->parts().size());
  m_images.resize(m_partTextures.size());
  m_used.resize(m_partTextures.size());
  showFrame();
}

void BundleClip::play() { m_playing = true; }

void BundleClip::stop() { m_playing = false; }

void BundleClip::gotoAndStop(int frame) { goTo(frame, false); }

void BundleClip::gotoAndPlay(int frame) { goTo(frame, true); }

void BundleClip::goTo(int frame, bool play) {
  m_frame = std::clamp(frame, 1, totalFrames());
  m_time = 0;
  m_playing = play;
  showFrame();
}

void BundleClip::advanceTime(double seconds) {
  if (!m_playing || isDisposed() || m_bundleReleased || !(seconds > 0)) return;
  const int last = totalFrames();
  if (!m_loop && m_frame == last) {
    m_playing = false;  // already showed its last frame; nowhere further to go
    return;
  }
  const double period = 1.0 / m_timeline->fps();
  m_time += seconds;
  // A hair of tolerance, so that steps of exactly one period never fall short by rounding.
  const double steps = std::floor(m_time / period + 1e-6);
  if (steps < 1) return;
  // Steps from here onto the last frame: from the last frame itself, a whole pass.
  const int toLast = m_frame == last ? last : last - m_frame;
  if (steps < toLast) {
    m_time = std::max(0.0, m_time - steps * period);
    m_frame = (m_frame - 1 + static_cast<int>(steps)) % last + 1;
    showFrame();
    return;
  }
  m_frame = last;
  m_time = 0;
  if (!m_loop) m_playing = false;
  showFrame();
  dispatchEventWith(events::COMPLETE);  // listeners may dispose us: nothing of ours runs after this
}

void BundleClip::showFrame() {
  if (m_bundleReleased || isDisposed()) return;
  std::fill(m_used.begin(), m_used.end(), 0);
  m_order.clear();
  for (const PartPose& pose : m_timeline->frame(m_frame)) {
    auto& images = m_images[pose.part];
    const std::size_t index = m_used[pose.part]++;
    if (index == images.size()) {
      auto image = std::make_shared<Image>(m_partTextures[pose.part]);
      const TimelinePart& part = m_timeline->parts()[pose.part];
      image->setName(part.region);
      image->setPivot(part.pivotX, part.pivotY);
      images.push_back(std::move(image));
    }
    Image& image = *images[index];
    if (image.isDisposed()) continue;  // an owner disposed one of our parts: it stays gone
    image.setPosition(pose.x, pose.y);
    image.setScaleX(pose.scaleX);
    image.setScaleY(pose.scaleY);
    image.setRotation(pose.rotation);
    image.setAlpha(pose.alpha);
    m_order.push_back(images[index]);
  }
  // Most frames draw the same parts in the same order as the one before: then only the
  // placements change.
  bool same = numChildren() == static_cast<int>(m_order.size());
  for (int i = 0; same && i < numChildren(); ++i) same = childAt(i) == m_order[i].get();
  if (same) return;
  removeChildren(false);
  for (auto& image : m_order) addChild(image);
}

void BundleClip::releaseBundle() {
  if (m_bundleReleased) return;
  m_bundleReleased = true;
  if (!isDisposed())
    trace("[ BundleClip ] : \"" + m_bundleName + "\" was disposed while its clip \"" + m_timeline->name() +
          "\" was still in use; the clip draws nothing");
  removeChildren(true);
  m_images.clear();
  m_order.clear();
  m_partTextures.clear();
}

void BundleClip::dispose() {
  if (isDisposed()) return;
  Container::dispose();
  m_images.clear();
  m_order.clear();
  m_partTextures.clear();
}

}  // namespace engine

/*
 * Steps through a list of textures by elapsed time, handing each to the Image base, which redraws
 * on a change. advanceTime carries leftover time from frame to frame, while setCurrentFrame starts
 * its frame afresh.
 */
#include "engine/display/FrameClip.h"

#include <string>

#include "engine/core/Trace.h"

namespace engine {

// The base is built first, so it copies the front texture before the vector is moved away.
FrameClip::FrameClip(std::vector<TexturePtr> textures, float fps)
    : Image(textures.empty() ? Texture::empty() : textures.front()), m_textures(std::move(textures)), m_fps(fps > 0 ? fps : 12) {}

void FrameClip::setFps(float fps) { m_fps = fps > 0 ? fps : m_fps; }

void FrameClip::setCurrentFrame(int frame) {
  if (m_textures.empty()) return;
  if (frame < 0 || frame >= totalFrames()) {
    trace("[ FrameClip ] : frame " + std::to_string(frame) + " outside 0.." + std::to_string(totalFrames() - 1));
    frame = frame < 0 ? 0 : totalFrames() - 1;
  }
  m_currentFrame = frame;
  m_frameTime = 0;
  setTexture(m_textures[frame]);
}

void FrameClip::play() { m_playing = true; }

void FrameClip::stop() { m_playing = false; }

void FrameClip::advanceTime(double seconds) {
  if (!m_playing || m_textures.empty() || seconds <= 0) return;
  const double period = 1.0 / m_fps;
  m_frameTime += seconds;
  // One long step may pass several frames: at 10 fps, 0.25 s advances two and leaves about 0.05 s.
  // m_playing is tested again because a listener may call stop().
  while (m_playing && m_frameTime >= period) {
    m_frameTime -= period;
    if (m_currentFrame + 1 < totalFrames()) {
      setTexture(m_textures[++m_currentFrame]);
      continue;
    }
    // The last frame has had its period.
    const double carry = m_frameTime;
    if (m_loop) {
      m_currentFrame = 0;
      setTexture(m_textures[0]);
    } else {
      m_playing = false;
    }
    // Stored before the dispatch, so a listener that calls setCurrentFrame keeps its reset to 0.
    m_frameTime = carry;
    dispatchEventWith(events::COMPLETE);
    if (isDisposed()) return;
  }
}

}  // namespace engine

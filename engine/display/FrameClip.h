#pragma once
// A frame-sequence clip: one texture per frame (numbered from 0), shown at a rate in frames
// per second. While playing on a frame clock it advances by elapsed time; it dispatches
// "complete" when its last frame has been shown for its full period (then wraps when
// looping, or stops). Subclasses may replace advanceTime with an advance of their own.
#include <vector>

#include "engine/clock/Animatable.h"
#include "engine/display/Image.h"

namespace engine {

class FrameClip : public Image, public Animatable {
 public:
  FrameClip(std::vector<TexturePtr> textures, float fps = 12);

  int totalFrames() const { return static_cast<int>(m_textures.size()); }
  int currentFrame() const { return m_currentFrame; }
  // Shows a frame at once; out-of-range numbers are clamped (and traced).
  void setCurrentFrame(int frame);
  float fps() const { return m_fps; }
  void setFps(float fps);
  bool loop() const { return m_loop; }
  void setLoop(bool loop) { m_loop = loop; }
  bool isPlaying() const { return m_playing; }
  virtual void play();
  virtual void stop();  // stays on the current frame
  const std::vector<TexturePtr>& textures() const { return m_textures; }

  void advanceTime(double seconds) override;
  bool isExpired() const override { return isDisposed(); }
  // A stopped clip holds its frame: its advance does nothing until play().
  bool isAnimating() const override { return m_playing && !m_textures.empty() && !isDisposed(); }

 private:
  std::vector<TexturePtr> m_textures;
  float m_fps;
  bool m_loop = true;
  bool m_playing = true;
  int m_currentFrame = 0;
  double m_frameTime = 0;  // time spent on the current frame
};

using FrameClipPtr = std::shared_ptr<FrameClip>;

}  // namespace engine

#pragma once
// A clip of one bundle timeline: a container whose children are the parts drawn in the
// current frame, in draw order (Images of atlas regions, reused from frame to frame). It
// starts on frame 1, playing and looping, and is advanced by the shared frame clock at its
// timeline's own rate (docs/bundle-format.md, "Playback"):
//   - frames are numbered from 1; 0 or less means the first, past the end means the last;
//   - a clock step moves as many frames as its time covers but never past the last frame:
//     a step that reaches it stops there, shows it, drops the rest of its time and dispatches
//     "complete", so no pass skips its last frame and a step completes at most once;
//   - "complete" follows every step onto the last frame while playing, every pass of a loop
//     included (a one-frame timeline: once per frame period).
// A listener of "complete" may stop, move, remove or dispose the clip, or dispose its bundle.
// Made by AnimationBundle::createClip. When its bundle is disposed the clip lets go of its
// parts, draws nothing and stands still from then on (it never completes again).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/clock/Animatable.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace engine {

class BundleClip : public Container, public Animatable {
 public:
  // One texture per timeline part; bundleName is for traces.
  BundleClip(TimelinePtr timeline, std::vector<TexturePtr> partTextures, std::string bundleName);

  int totalFrames() const { return m_timeline->totalFrames(); }
  int currentFrame() const { return m_frame; }  // from 1
  float fps() const { return m_timeline->fps(); }
  const Timeline& timeline() const { return *m_timeline; }
  bool isPlaying() const { return m_playing; }
  bool loop() const { return m_loop; }
  void setLoop(bool loop) { m_loop = loop; }

  void play();
  void stop();  // stays on the current frame
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);

  void advanceTime(double seconds) override;
  bool isExpired() const override { return isDisposed(); }
  // A stopped clip (an idle pose, a played-out sequence) holds its frame until play() or a goto.
  bool isAnimating() const override { return m_playing && !isDisposed() && !m_bundleReleased; }
  void dispose() override;

  // Called by the bundle when it is disposed: the parts and their textures go, one trace.
  void releaseBundle();
  bool hasBundle() const { return !m_bundleReleased; }

 private:
  void goTo(int frame, bool play);
  void showFrame();

  TimelinePtr m_timeline;
  std::vector<TexturePtr> m_partTextures;
  std::string m_bundleName;
  std::vector<std::vector<ImagePtr>> m_images;  // per part, one Image per row that draws it in a frame
  std::vector<std::size_t> m_used;              // per part, Images used by the frame being built
  std::vector<DisplayObjectPtr> m_order;        // the frame being built, in draw order
  int m_frame = 1;
  double m_time = 0;  // time spent on the current frame
  bool m_playing = true;
  bool m_loop = true;
  bool m_bundleReleased = false;
};

using BundleClipPtr = std::shared_ptr<BundleClip>;

}  // namespace engine

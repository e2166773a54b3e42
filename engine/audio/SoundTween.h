#pragma once
// Fades of sound channels to silence, on their own clock: add the SoundTween to a frame
// clock (or call advanceTime by hand). A fade moves a channel's volume linearly from where it
// was when the fade began to 0; it does not stop the channel, which runs on silently.
#include <functional>
#include <vector>

#include "engine/audio/Channel.h"
#include "engine/clock/Animatable.h"

namespace engine {

class SoundTween : public Animatable {
 public:
  // Fades `channel` to 0 over `seconds`, from its present volume. A fade of 0 seconds or
  // less ends at the next advance. A new fade of a channel replaces the one it had, which
  // ends where it stands without its onComplete. `onComplete` runs once the volume is 0.
  void fadeOut(const Channel& channel, double seconds, std::function<void()> onComplete = {});
  // Ends every fade where it stands; no onComplete runs.
  void stopAll();
  bool isFading(const Channel& channel) const;
  std::size_t size() const { return m_fades.size(); }

  void advanceTime(double seconds) override;

 private:
  struct Fade {
    Channel channel;
    float from;
    double duration;
    double elapsed = 0;
    std::function<void()> onComplete;
  };
  std::vector<Fade> m_fades;
};

}  // namespace engine

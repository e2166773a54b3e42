#include "engine/audio/SoundTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Guarded.h"

namespace engine {

void SoundTween::fadeOut(const Channel& channel, double seconds, std::function<void()> onComplete) {
  std::erase_if(m_fades, [&](const Fade& f) { return f.channel == channel; });
  const double duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  m_fades.push_back(Fade{channel, channel.volume(), duration, 0, std::move(onComplete)});
}

void SoundTween::stopAll() { m_fades.clear(); }

bool SoundTween::isFading(const Channel& channel) const {
  return std::any_of(m_fades.begin(), m_fades.end(), [&](const Fade& f) { return f.channel == channel; });
}

void SoundTween::advanceTime(double seconds) {
  if (!(seconds >= 0)) return;  // NaN and negative steps move nothing
  // Finished fades leave the list before any onComplete runs, so a callback may start or
  // stop fades freely; fades it starts first move on the next advance.
  std::vector<std::function<void()>> finished;
  std::vector<Fade> running;
  running.swap(m_fades);
  for (Fade& f : running) {
    f.elapsed += seconds;
    const bool done = f.elapsed >= f.duration;
    f.channel.setVolume(done ? 0.0f : static_cast<float>(f.from * (1.0 - f.elapsed / f.duration)));
    if (done) {
      finished.push_back(std::move(f.onComplete));
    } else {
      m_fades.push_back(std::move(f));
    }
  }
  for (auto& onComplete : finished) {
    if (onComplete) guarded("[ SoundTween ] : onComplete threw", onComplete);
  }
}

}  // namespace engine

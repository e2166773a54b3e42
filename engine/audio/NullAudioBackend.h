#pragma once
// A backend without a device. By hand (tests): nothing plays until pull() mixes the frames
// asked for, on the caller's thread. In real time (a machine without sound): a thread pulls
// and discards the frames as a device would, so sounds still end and report completion.
#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(int rate, bool realTime = false);
  ~NullAudioBackend() override;
  NullAudioBackend(const NullAudioBackend&) = delete;
  NullAudioBackend& operator=(const NullAudioBackend&) = delete;

  int rate() const override { return m_rate; }
  // By hand the caller hears what it pulls; in real time the frames are discarded.
  bool isHeard() const override { return !m_realTime; }
  void start(Render render) override;
  void stop() override;

  // Mixes `frames` frames now (interleaved stereo). Silence before start() and after stop().
  // Only for a backend made by hand.
  std::vector<float> pull(int frames);

 private:
  void runRealTime();

  int m_rate;
  bool m_realTime;
  Render m_render;
  std::atomic<bool> m_running{false};
  std::thread m_thread;
};

}  // namespace engine

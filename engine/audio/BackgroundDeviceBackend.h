#pragma once
// The audio device, opened on a thread of its own, so that the window's first frame does not
// wait for the sound system: asking it for a device takes tens of milliseconds, and more than
// a hundred where there is none (the driver probing ends by stopping a thread that polls for
// devices).
//
// Until the opening has ended nothing pulls, so sounds played meanwhile start once it has.
// Where no device opens, one trace and a silent backend that runs in real time stands in, so
// sounds still end and complete on time. isHeard() waits for the outcome, whenHeardIsKnown()
// does not; rate() needs no outcome, since the device is asked for exactly the rate given here.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class BackgroundDeviceBackend : public AudioBackend {
 public:
  // Opens a device at `rate`, or returns nullptr with the reason in `error`.
  using Opener = std::function<std::unique_ptr<AudioBackend>(int rate, std::string* error)>;

  BackgroundDeviceBackend(int rate, Opener opener);
  ~BackgroundDeviceBackend() override;
  BackgroundDeviceBackend(const BackgroundDeviceBackend&) = delete;
  BackgroundDeviceBackend& operator=(const BackgroundDeviceBackend&) = delete;

  int rate() const override { return m_rate; }
  bool isHeard() const override;
  void whenHeardIsKnown(std::function<void(bool heard)> then) override;
  void start(Render render) override;
  // Waits for the opening to end; a device that opens meanwhile is closed without starting.
  void stop() override;

 private:
  void open(const Opener& opener);

  const int m_rate;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_opened;
  std::unique_ptr<AudioBackend> m_device;  // set once, when the opening ends
  Render m_render;
  std::vector<std::function<void(bool heard)>> m_waitingForOutcome;
  bool m_stopped = false;
  std::thread m_opener;  // last: it starts once everything above exists
};

}  // namespace engine

#pragma once
// The audio device through SDL: float32 stereo; SDL's callback thread asks for frames.
// We ask for the mixer's rate and let SDL convert to what the hardware runs at, so sounds
// decoded before the device opened still match the mixer.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // The default output device of the driver SDL picks (SDL_AUDIODRIVER chooses another),
  // or nullptr with SDL's reason in `error` when there is none.
  static std::unique_ptr<SdlAudioBackend> open(int rate, std::string* error = nullptr);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  int rate() const override { return m_rate; }
  void start(Render render) override;
  void stop() override;
  // The SDL driver in use ("pulseaudio", "alsa", "disk", "dummy").
  const std::string& driver() const { return m_driver; }

 private:
  SdlAudioBackend() = default;
  static void callback(void* user, Uint8* stream, int bytes);

  SDL_AudioDeviceID m_device = 0;
  int m_rate = 0;
  std::string m_driver;
  Render m_render;
};

}  // namespace engine

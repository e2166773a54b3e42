#include "engine/audio/SdlAudioBackend.h"

#include <cstring>

#include "engine/audio/Sound.h"

namespace engine {

namespace {
// About 21 ms at 48 kHz: short enough for taps to sound at once, long enough not to starve.
constexpr Uint16 DEVICE_FRAMES = 1024;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(int rate, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = Sound::CHANNELS;
  want.samples = DEVICE_FRAMES;
  want.callback = &SdlAudioBackend::callback;
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our format and rate to the hardware's. The device
  // opens paused and stays silent until start().
  backend->m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (backend->m_device == 0) {
    if (error) *error = SDL_GetError();
    return nullptr;  // the destructor quits the subsystem
  }
  backend->m_rate = have.freq;
  const char* driver = SDL_GetCurrentAudioDriver();
  backend->m_driver = driver ? driver : "";
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  stop();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::start(Render render) {
  if (!m_device || m_render || !render) return;
  SDL_LockAudioDevice(m_device);
  m_render = std::move(render);
  SDL_UnlockAudioDevice(m_device);
  SDL_PauseAudioDevice(m_device, 0);
}

void SdlAudioBackend::stop() {
  if (!m_device) return;
  SDL_CloseAudioDevice(m_device);  // returns once the callback thread has ended
  m_device = 0;
}

void SdlAudioBackend::callback(void* user, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlAudioBackend*>(user);
  const int frames = bytes / static_cast<int>(sizeof(float) * Sound::CHANNELS);
  if (self->m_render && frames > 0) {
    self->m_render(reinterpret_cast<float*>(stream), frames);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
  }
}

}  // namespace engine

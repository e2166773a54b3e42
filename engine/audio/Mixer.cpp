#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/audio/BackgroundDeviceBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Guarded.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// Mixers that completion tasks may still reach. Main thread only: mixers are made and
// destroyed there, and the posted task runs there.
std::vector<Mixer*> g_live;

// Enough room that the mixing side's posts never make the queue grow.
constexpr std::size_t QUEUE_RESERVE = 256;

float clampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open(int rate) {
  return std::make_unique<Mixer>(
      std::make_unique<BackgroundDeviceBackend>(rate, [](int deviceRate, std::string* error) {
        std::unique_ptr<AudioBackend> device(SdlAudioBackend::open(deviceRate, error));
        // This runs on a thread of our own: SDL frees the error text it keeps per thread only
        // for threads it made itself, so it is freed here, once the error has been copied.
        SDL_TLSCleanup();
        return device;
      }));
}

Mixer::Mixer(std::unique_ptr<AudioBackend> backend)
    : m_backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>(Sound::DEFAULT_RATE)),
      m_rate(m_backend->rate()),
      m_limiter(m_rate),
      m_ahead(static_cast<std::size_t>(m_limiter.lookahead()) * Sound::CHANNELS) {
  g_live.push_back(this);
  MainThreadQueue::reserve(QUEUE_RESERVE);
  m_backend->start([this](float* out, int frames) { render(out, frames); });
}

Mixer::~Mixer() {
  m_backend->stop();
  g_live.erase(std::remove(g_live.begin(), g_live.end(), this), g_live.end());
}

std::optional<Channel> Mixer::play(const SoundPtr& sound, double startMs, int loops, float volume) {
  if (!sound) {
    trace("[ Mixer ] : play without a sound");
    return std::nullopt;
  }
  if (sound->rate() != m_rate) {
    trace("[ Mixer ] : a sound at " + std::to_string(sound->rate()) + " Hz does not play on a mixer at " +
          std::to_string(m_rate) + " Hz");
    return std::nullopt;
  }
  const std::size_t frames = sound->frames();
  std::size_t start = 0;
  if (startMs > 0) {  // also false for NaN
    const double at = std::floor(startMs * m_rate / 1000.0 + 1e-9);
    start = at >= static_cast<double>(frames) ? frames : static_cast<std::size_t>(at);
  }
  const int passesLeft = loops >= LOOP_FOREVER ? LOOP_FOREVER : std::max(loops, 1) - 1;

  std::lock_guard lock(m_mutex);
  for (std::uint32_t i = 0; i < VOICES; ++i) {
    Voice& v = m_voices[i];
    if (v.state != State::Free) continue;
    if (++m_nextSerial == 0) ++m_nextSerial;
    v.serial = m_nextSerial;
    v.sound = sound;
    v.cursor.pcm = sound->hasSamples() ? sound->pcm().data() : nullptr;  // none: plays as silence
    v.cursor.channels = sound->channels();
    v.cursor.frames = frames;
    v.cursor.frame = start;
    v.cursor.passesLeft = passesLeft;
    v.cursor.volume = clampVolume(volume);
    v.onComplete = nullptr;
    v.state = State::Playing;
    return Channel(this, i, v.serial);
  }
  trace("[ Mixer ] : all " + std::to_string(VOICES) + " voices are busy; a sound is left out");
  return std::nullopt;
}

void Mixer::stopAll() {
  std::vector<SoundPtr> sounds(VOICES);
  std::vector<std::function<void()>> callbacks(VOICES);
  std::lock_guard lock(m_mutex);
  for (std::size_t i = 0; i < VOICES; ++i)
    if (m_voices[i].state != State::Free) release(m_voices[i], sounds[i], callbacks[i]);
}  // the lock goes before the sounds and callbacks

void Mixer::render(float* out, int frames) {
  std::fill_n(out, static_cast<std::size_t>(std::max(frames, 0)) * Sound::CHANNELS, 0.0f);
  bool ended = false;
  for (int done = 0; done < frames; done += Limiter::MAX_FRAMES) {
    const int n = std::min(frames - done, Limiter::MAX_FRAMES);
    float* block = out + static_cast<std::size_t>(done) * Sound::CHANNELS;
    std::fill(m_ahead.begin(), m_ahead.end(), 0.0f);
    {
      std::lock_guard lock(m_mutex);
      for (Voice& v : m_voices) {
        if (v.state != State::Playing) continue;
        ended |= mixVoice(v, block, n);
        // What the voice plays next if nothing changes, for the limiter to see coming.
        if (v.state != State::Playing) continue;
        Cursor next = v.cursor;
        mixCursor(next, m_ahead.data(), m_limiter.lookahead());
      }
    }
    m_limiter.process(block, n, m_ahead.data());
  }
  // One task at a time: the function pointer fits std::function's own storage and the
  // queue keeps its capacity, so posting does not allocate here.
  if (ended && !m_deliveryPosted.exchange(true)) MainThreadQueue::post(&Mixer::deliverAll);
}

bool Mixer::mixVoice(Voice& v, float* out, int frames) {
  if (!mixCursor(v.cursor, out, frames)) return false;
  v.state = State::Ended;
  return true;
}

bool Mixer::mixCursor(Cursor& c, float* out, int frames) {
  const float scale = c.volume / 32768.0f;
  std::size_t done = 0;
  const std::size_t wanted = static_cast<std::size_t>(frames);
  for (;;) {
    if (c.frame >= c.frames) {
      if (c.frames == 0 || c.passesLeft == 0) return true;
      if (c.passesLeft != LOOP_FOREVER) --c.passesLeft;
      c.frame = 0;
    }
    if (done == wanted) return false;
    const std::size_t n = std::min(wanted - done, c.frames - c.frame);
    float* dst = out + done * Sound::CHANNELS;
    if (!c.pcm) {
      // a sound without samples only takes its time
    } else if (c.channels == 2) {
      const std::int16_t* src = c.pcm + c.frame * 2;
      for (std::size_t i = 0; i < n * 2; ++i) dst[i] += static_cast<float>(src[i]) * scale;
    } else {
      const std::int16_t* src = c.pcm + c.frame;  // mono: both sides
      for (std::size_t i = 0; i < n; ++i) {
        const float s = static_cast<float>(src[i]) * scale;
        dst[2 * i] += s;
        dst[2 * i + 1] += s;
      }
    }
    c.frame += n;
    done += n;
  }
}

Mixer::Voice* Mixer::find(const Channel& channel) {
  if (channel.m_mixer != this || channel.m_voice >= VOICES) return nullptr;
  Voice& v = m_voices[channel.m_voice];
  return v.state != State::Free && v.serial == channel.m_serial ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(const Channel& channel) const { return const_cast<Mixer*>(this)->find(channel); }

void Mixer::release(Voice& v, SoundPtr& sound, std::function<void()>& onComplete) {
  v.state = State::Free;
  v.cursor = Cursor{};
  sound = std::move(v.sound);
  onComplete = std::move(v.onComplete);
  v.sound = nullptr;
  v.onComplete = nullptr;
}

void Mixer::deliverAll() {
  const std::vector<Mixer*> live = g_live;  // a completion may make or destroy a mixer
  for (Mixer* mixer : live)
    if (std::find(g_live.begin(), g_live.end(), mixer) != g_live.end()) mixer->deliverCompletions();
}

void Mixer::deliverCompletions() {
  // Cleared before looking, so an end that comes in meanwhile posts again.
  m_deliveryPosted.store(false);
  std::vector<SoundPtr> sounds(VOICES);
  std::vector<std::function<void()>> callbacks(VOICES);
  {
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < VOICES; ++i)
      if (m_voices[i].state == State::Ended) release(m_voices[i], sounds[i], callbacks[i]);
  }
  // From here on `this` may be gone: a completion may end the mixer's owner.
  for (auto& onComplete : callbacks) {
    if (onComplete) guarded("[ Mixer ] : a completion threw", onComplete);
  }
}

double Mixer::channelPosition(const Channel& channel) const {
  std::lock_guard lock(m_mutex);
  const Voice* v = find(channel);
  return v ? 1000.0 * static_cast<double>(v->cursor.frame) / m_rate : 0.0;
}

float Mixer::channelVolume(const Channel& channel) const {
  std::lock_guard lock(m_mutex);
  const Voice* v = find(channel);
  return v ? v->cursor.volume : 0.0f;
}

void Mixer::setChannelVolume(const Channel& channel, float volume) {
  std::lock_guard lock(m_mutex);
  if (Voice* v = find(channel)) v->cursor.volume = clampVolume(volume);
}

void Mixer::stopChannel(const Channel& channel) {
  SoundPtr sound;
  std::function<void()> onComplete;
  std::lock_guard lock(m_mutex);
  if (Voice* v = find(channel)) release(*v, sound, onComplete);
}

bool Mixer::isChannelPlaying(const Channel& channel) const {
  std::lock_guard lock(m_mutex);
  const Voice* v = find(channel);
  return v && v->state == State::Playing;
}

void Mixer::setChannelOnComplete(const Channel& channel, std::function<void()> onComplete) {
  std::function<void()> previous;
  std::lock_guard lock(m_mutex);
  if (Voice* v = find(channel)) {
    previous = std::move(v->onComplete);
    v->onComplete = std::move(onComplete);
  }
}

}  // namespace engine

#pragma once
// Our own small mixer: up to VOICES sounds at once, each from any position, for a number of
// passes, at its own volume, added into one float stereo stream that a backend (the SDL
// device, or a null backend) pulls. The sum goes through a limiter (Limiter), so that however
// many loud sounds meet, the stream stays under full scale without clipping; a mix that stays
// under the limiter's ceiling comes out exactly as summed. It does not fade (SoundTween does),
// pause, pan or resample: sounds must be decoded at the mixer's rate().
//
// Threads: play, stop and the Channel queries run on the main thread; the backend's thread
// mixes. They share the voices under one lock that each side holds only for a few
// microseconds; the mixing side never allocates, never frees a sound and never calls game
// code. A sound that ends is reported by one task posted to the MainThreadQueue, so its
// completion reaches the game at a later drain, on the main thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Channel.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Sound.h"

namespace engine {

class Mixer {
 public:
  static constexpr int VOICES = 32;
  // A loop count that never runs out (the largest signed 32-bit number).
  static constexpr int LOOP_FOREVER = std::numeric_limits<std::int32_t>::max();

  // The SDL audio device at `rate`, opened in the background; without one (no driver, no
  // device), one trace and a silent mixer that still runs in real time, so sounds end and
  // complete as they would.
  static std::unique_ptr<Mixer> open(int rate = Sound::DEFAULT_RATE);

  // Starts the backend at once (a null backend stays silent until pulled).
  explicit Mixer(std::unique_ptr<AudioBackend> backend);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int rate() const { return m_rate; }
  AudioBackend& backend() { return *m_backend; }
  // Whether what is mixed reaches anyone; may wait for the device to open.
  bool isHeard() const { return m_backend->isHeard(); }
  // The same, without waiting: `then` runs on the main thread once it is known.
  void whenHeardIsKnown(std::function<void(bool heard)> then) { m_backend->whenHeardIsKnown(std::move(then)); }

  // Plays `sound` from `startMs` (cut to the frame at or below it; past the end, the first
  // pass is empty) to its end, `loops` times in all: 0 and 1 play once, n plays n passes,
  // LOOP_FOREVER never ends by itself. Every pass after the first starts at 0, with no gap,
  // so play(sound, 1234, LOOP_FOREVER) finishes an interrupted pass and loops on from the
  // start. `volume` 0 to 1 (clamped, NaN = 0).
  // No channel, with a trace, when all voices are busy, the sound is null or its rate is not
  // the mixer's.
  std::optional<Channel> play(const SoundPtr& sound, double startMs = 0, int loops = 0, float volume = 1);
  // Stops every channel; none of them reports completion.
  void stopAll();

  // The mixing side, called by the backend's thread.
  void render(float* interleavedStereo, int frames);

 private:
  friend class Channel;
  enum class State : std::uint8_t { Free, Playing, Ended };

  // Where a voice is in its sound: all that mixing reads and moves on.
  struct Cursor {
    const std::int16_t* pcm = nullptr;
    int channels = 2;
    std::size_t frames = 0;
    std::size_t frame = 0;  // next frame to mix, within the current pass
    int passesLeft = 0;     // passes after the current one; LOOP_FOREVER never counts down
    float volume = 1;
  };

  struct Voice {
    // Shared with the mixing side, under m_mutex.
    State state = State::Free;
    std::uint32_t serial = 0;
    Cursor cursor;
    // Main thread only: the mixing side never touches these.
    SoundPtr sound;
    std::function<void()> onComplete;
  };

  // Adds up to `frames` frames at the cursor into `out` and moves it on. True when the sound
  // has run out.
  static bool mixCursor(Cursor& cursor, float* out, int frames);
  // Under m_mutex. True when the voice has just ended.
  static bool mixVoice(Voice& voice, float* out, int frames);
  Voice* find(const Channel& channel);
  const Voice* find(const Channel& channel) const;
  // Frees a voice: returns what must be released outside the lock.
  static void release(Voice& voice, SoundPtr& sound, std::function<void()>& onComplete);
  // Main thread: delivers the completions of every live mixer (the posted task).
  static void deliverAll();
  void deliverCompletions();

  double channelPosition(const Channel& channel) const;
  float channelVolume(const Channel& channel) const;
  void setChannelVolume(const Channel& channel, float volume);
  void stopChannel(const Channel& channel);
  bool isChannelPlaying(const Channel& channel) const;
  void setChannelOnComplete(const Channel& channel, std::function<void()> onComplete);

  std::unique_ptr<AudioBackend> m_backend;
  int m_rate;
  // The mixing side's own: the master bus's limiter, and the frames it looks ahead at.
  Limiter m_limiter;
  std::vector<float> m_ahead;
  mutable std::mutex m_mutex;
  std::array<Voice, VOICES> m_voices;
  std::uint32_t m_nextSerial = 0;
  std::atomic<bool> m_deliveryPosted{false};
};

}  // namespace engine

#pragma once
// A handle to one playing sound of a Mixer: a small value to copy and compare. It stays
// valid as a value after the sound ends; it then reaches nothing (not playing, position 0,
// volume 0, and setters do nothing). Main thread only; it must not outlive its mixer.
#include <cstdint>
#include <functional>

namespace engine {

class Mixer;

class Channel {
 public:
  // Milliseconds from the beginning of the sound within the current pass (a pass resumed
  // at 1234 ms reads 1234 at once; a loop's later passes count again from 0). Read while
  // the mixer runs, it is as far as the mixer has got, which is at most one device buffer
  // ahead of the speaker. A sound that ended by itself reads its length until its
  // completion has been delivered.
  double position() const;
  float volume() const;
  // 0 to 1; other values are clamped, NaN counts as 0.
  void setVolume(float volume);
  // Silences the channel at once; a stopped channel never reports completion.
  void stop();
  // True from play until the sound has ended by itself or was stopped.
  bool isPlaying() const;
  // Called once on the main thread, at a later MainThreadQueue::drain(), after the sound has
  // played its last pass to the end. Never called from play(), stop() or the mixing thread.
  // An empty function stops watching.
  void setOnComplete(std::function<void()> onComplete);

  bool operator==(const Channel&) const = default;

 private:
  friend class Mixer;
  Channel(Mixer* mixer, std::uint32_t voice, std::uint32_t serial) : m_mixer(mixer), m_voice(voice), m_serial(serial) {}

  Mixer* m_mixer;
  std::uint32_t m_voice;
  std::uint32_t m_serial;  // which play of that voice; a stale handle no longer matches
};

}  // namespace engine

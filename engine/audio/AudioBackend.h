#pragma once
// Where mixed sound goes: the audio device, or nowhere (tests, machines without sound).
// A backend asks for frames through the render function on its own schedule; it never
// mixes by itself.
#include <functional>

namespace engine {

class AudioBackend {
 public:
  // Fills `frames` frames of interleaved float stereo. Called on the backend's thread (the
  // device's, or whoever pulls a null backend); must not allocate or block for long.
  using Render = std::function<void(float* interleavedStereo, int frames)>;

  virtual ~AudioBackend() = default;
  virtual int rate() const = 0;
  // Whether what is mixed reaches anyone: false for a backend that discards it, where sounds
  // need only their lengths, not their samples.
  virtual bool isHeard() const { return true; }
  // Calls `then` with isHeard() on the main thread: at once where that is known, later (at a
  // drain of the MainThreadQueue) where the device is still opening.
  virtual void whenHeardIsKnown(std::function<void(bool heard)> then) { then(isHeard()); }
  // Begins asking for frames. Called once.
  virtual void start(Render render) = 0;
  // Stops asking; when it returns, render is not running and will not run again.
  virtual void stop() = 0;
};

}  // namespace engine

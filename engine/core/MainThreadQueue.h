#pragma once
// Work handed to the main thread. Worker threads (decoders, the mixer) post; the runtime
// drains once per frame, so results reach the game at a later frame and never inside the
// call that asked for them.
//
// A main thread that rests between frames marks itself waiting (beginWait); the next post,
// from any thread, then calls the waker once, which must be cheap and allocation-free (the
// audio thread posts).
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  static void post(std::function<void()> task);
  // Runs what was posted before this call; tasks posted while draining wait for the next.
  static void drain();
  static std::size_t pending();
  // Room for `tasks` posts without allocating, kept across drains: the audio thread posts.
  static void reserve(std::size_t tasks);

  using Waker = void (*)();
  // nullptr: none. Set by the frame loop before it first waits.
  static void setWaker(Waker waker);
  // False when work is pending already (do not wait); else the next post wakes.
  static bool beginWait();
  static void endWait();
};

}  // namespace engine

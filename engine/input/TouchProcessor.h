#pragma once
// Turns raw finger and mouse input into touches on a stage. Input is queued as it comes and
// delivered once per frame by flush(): a touch that began is hit-tested (topmost first) and
// keeps that target; every target whose touches changed gets one notice, which bubbles.
// Touches that did not change in a frame are delivered with the phase Stationary.
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Stage;

class TouchProcessor {
 public:
  explicit TouchProcessor(Stage& stage) : m_stage(stage) {}

  void began(int id, Point global);
  void moved(int id, Point global);
  void ended(int id, Point global);

  // Delivers what was queued since the last call.
  void flush();
  // Forgets every touch and everything queued (the engine stopped).
  void cancelAll();
  const std::vector<Touch>& currentTouches() const { return m_touches; }
  // A finger is down, or input waits for the next flush.
  bool hasTouches() const { return !m_touches.empty() || !m_queue.empty(); }

 private:
  struct Input {
    int id;
    TouchPhase phase;
    Point global;
  };
  void apply(const Input& input, std::vector<int>& changed);
  void settle();
  Touch* find(int id);
  void deliver(const std::vector<int>& changed);

  Stage& m_stage;
  std::vector<Input> m_queue;
  std::vector<Touch> m_touches;
};

}  // namespace engine

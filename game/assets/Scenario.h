#pragma once
// One frame scenario compiled into flat lists: a sequence of positions played once (each a
// frame number, with the delay and the event that stand on it) and an optional loop that
// runs after it without end. Advancing is an index step; the animation that owns the
// scenario asks for the next frame once per frame period and listens to "speedChanged"
// (a delay was taken up) and "scenarioEvent" (an event position was reached).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace game {

struct ScenarioParams {
  int delayBetweenFrames = 0;  // the animation's default delay, used where a step names none
};

class Scenario : public engine::EventDispatcher {
 public:
  static constexpr const char* SPEED_CHANGED = "speedChanged";
  static constexpr const char* SCENARIO_EVENT = "scenarioEvent";
  static constexpr const char* SINGLE = "single";
  static constexpr const char* SEQ = "seq";
  static constexpr const char* IDLE = "idle";
  // Compiling stops here, with a trace: a repeat count from bad data must not exhaust memory.
  static constexpr std::size_t MAX_POSITIONS = 1 << 20;

  Scenario(const nlohmann::json& scenarioData, ScenarioParams scenarioParams);

  // Back before the first position: "seq" with a sequence, else "loop" with a loop, else "idle".
  void setupScenario();
  // The first frame of the sequence, else of the loop, else 0.
  int getFirstFrame() const;
  // The frame shown at set-up: the scenario stands on its first position from then on.
  void setFrame(int frame);
  // The frame to show next, or -1 once the scenario has ended.
  int getNextFrame(int frameShift = 1);

  int delayBetweenFrames() const { return m_delayBetweenFrames; }
  const std::string& scenarioEvent() const { return m_scenarioEvent; }
  const std::string& currentState() const { return m_currentState; }
  int currentFrame() const { return m_currentFrame; }
  const std::string& name() const { return m_name; }

  const std::vector<int>& sequence() const { return m_sequence; }
  const std::vector<int>& sequenceDelays() const { return m_sequenceDelays; }
  const std::vector<std::string>& sequenceEvents() const { return m_sequenceEvents; }
  const std::vector<int>& loop() const { return m_loop; }
  int loopDelay() const { return m_loopDelay; }
  bool isTotalLoop() const { return m_isTotalLoop; }

 private:
  void appendBlock(const std::vector<int>& frames, int delay, const std::string& event);
  void takeUpDelay(int delay);

  std::string m_name;
  std::vector<int> m_sequence;
  std::vector<int> m_sequenceDelays;
  std::vector<std::string> m_sequenceEvents;
  std::vector<int> m_loop;
  int m_loopDelay = 0;
  bool m_isTotalLoop = false;
  std::string m_currentState = IDLE;
  int m_currentFrame = -1;
  int m_delayBetweenFrames = 0;
  std::string m_scenarioEvent;
  ScenarioParams m_scenarioParams;
  bool m_isTruncated = false;
};

}  // namespace game

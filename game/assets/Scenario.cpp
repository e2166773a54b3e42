/*
 * Compiles the steps of a scenario into three parallel lists (frame, delay, event) plus a loop,
 * then walks them by index. After construction, setupScenario chooses the state and getNextFrame
 * moves on from there: through the sequence, then into the loop, back to the start for a total
 * loop, or to -1. A delay or event is stored in its member before it is dispatched, so a listener
 * can read it from the scenario.
 */
#include "game/assets/Scenario.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

void traceLine(const std::string& scenario, const std::string& what) {
  engine::trace("[ Scenario ] : \"" + scenario + "\" " + what);
}

// from..to with both ends, upwards or downwards; at most MAX_POSITIONS frames.
std::vector<int> frameRange(int from, int to, const std::string& scenario) {
  // Widened before subtracting, as the distance between two ints can exceed an int. Both ends
  // count: 3..7 and 7..3 are 5 frames each.
  const long long count = std::llabs(static_cast<long long>(to) - from) + 1;
  const long long kept = std::min<long long>(count, static_cast<long long>(Scenario::MAX_POSITIONS));
  if (kept < count) traceLine(scenario, "names a frame range of " + std::to_string(count) + " frames; cut short");
  std::vector<int> frames;
  frames.reserve(static_cast<std::size_t>(kept));
  const int step = to >= from ? 1 : -1;
  for (long long i = 0; i < kept; ++i) frames.push_back(from + static_cast<int>(i) * step);
  return frames;
}

}  // namespace

Scenario::Scenario(const nlohmann::json& scenarioData, ScenarioParams scenarioParams)
    : m_scenarioParams(scenarioParams) {
  m_name = Utils::getStringPropertyFromObject(scenarioData, "name", "");
  const nlohmann::json* steps = Utils::getArrayPropertyFromObject(scenarioData, "steps");
  if (steps) {
    for (const nlohmann::json& step : *steps) {
      int delay = Utils::getIntPropertyFromObject(step, "delayBetweenFrames", 0);
      // A step without a delay takes the animation's default. If that is 0 too, the position
      // stores 0 and the current speed simply goes on.
      if (delay == 0 && m_scenarioParams.delayBetweenFrames != 0) delay = m_scenarioParams.delayBetweenFrames;
      const std::string event = Utils::getStringPropertyFromObject(step, "eventOnComplete", "");
      const std::string type = Utils::getStringPropertyFromObject(step, "type", "");
      const int repeat = std::max(Utils::getIntPropertyFromObject(step, "repeat", 0), 1);
      if (type == SINGLE) {
        // One past the limit is enough for appendBlock to see the overflow.
        const std::size_t times = std::min<std::size_t>(static_cast<std::size_t>(repeat), MAX_POSITIONS + 1);
        // All repeats form one block, so the delay is taken up once and the event comes once, on
        // the last repeat.
        appendBlock(std::vector<int>(times, Utils::getIntPropertyFromObject(step, "frame", 0)), delay, event);
      } else if (type == GameConst::SEQUENCE) {
        const std::vector<int> block = frameRange(Utils::getIntPropertyFromObject(step, "frameFrom", 0),
                                                  Utils::getIntPropertyFromObject(step, "frameTo", 0), m_name);
        // Here each pass is a block of its own. Frames 1..3 with repeat 2 and delay 40 give the
        // delays 40 0 0 40 0 0, and the event stands on positions 2 and 5.
        for (int r = 0; r < repeat && !m_isTruncated; ++r) appendBlock(block, delay, event);
      } else if (type == GameConst::LOOP) {
        // Kept apart from the sequence, so the place of this step in the list does not matter; a
        // later loop step replaces an earlier one.
        m_loop = frameRange(Utils::getIntPropertyFromObject(step, "frameFrom", 0),
                            Utils::getIntPropertyFromObject(step, "frameTo", 0), m_name);
        m_loopDelay = delay;
      }
    }
  }
  m_isTotalLoop = Utils::getIntPropertyFromObject(scenarioData, "isTotalLoop", 0) == 1;
}

void Scenario::appendBlock(const std::vector<int>& frames, int delay, const std::string& event) {
  if (frames.empty() || m_isTruncated) return;
  // A block that does not fit is dropped whole, and the flag turns away every block after it.
  if (m_sequence.size() + frames.size() > MAX_POSITIONS) {
    m_isTruncated = true;
    traceLine(m_name, "compiles to more than " + std::to_string(MAX_POSITIONS) + " positions; the rest is left out");
    return;
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    m_sequence.push_back(frames[i]);
    m_sequenceDelays.push_back(i == 0 ? delay : 0);
    m_sequenceEvents.push_back(i + 1 == frames.size() ? event : std::string());
  }
}

void Scenario::setupScenario() {
  // One before the start, so a first getNextFrame with shift 1 lands on position 0.
  m_currentFrame = -1;
  if (!m_sequence.empty()) {
    m_currentState = SEQ;
  } else if (!m_loop.empty()) {
    m_currentState = GameConst::LOOP;
  } else {
    m_currentState = IDLE;
  }
}

int Scenario::getFirstFrame() const {
  if (!m_sequence.empty()) return m_sequence.front();
  if (!m_loop.empty()) return m_loop.front();
  return 0;
}

void Scenario::setFrame(int frame) {
  // The frame number is tested for its sign but not stored: the position becomes 0 whichever frame
  // is shown.
  if (frame < 0 || m_currentState == IDLE) return;
  m_currentFrame = 0;
  // State "seq" implies a sequence that is not empty, so index 0 exists.
  if (m_currentState == SEQ && !m_sequenceEvents[0].empty()) {
    m_scenarioEvent = m_sequenceEvents[0];
    dispatchEventWith(SCENARIO_EVENT);
  }
}

void Scenario::takeUpDelay(int delay) {
  // 0 means that the position brings no delay of its own; the last one stays in force.
  if (delay <= 0) return;
  m_delayBetweenFrames = delay;
  dispatchEventWith(SPEED_CHANGED);
}

int Scenario::getNextFrame(int frameShift) {
  if (m_currentState == SEQ) {
    const long long position = static_cast<long long>(m_currentFrame) + frameShift;
    if (position >= 0 && position < static_cast<long long>(m_sequence.size())) {
      m_currentFrame = static_cast<int>(position);
      const std::size_t at = static_cast<std::size_t>(position);
      takeUpDelay(m_sequenceDelays[at]);
      if (!m_sequenceEvents[at].empty()) {
        m_scenarioEvent = m_sequenceEvents[at];
        dispatchEventWith(SCENARIO_EVENT);
      }
      return m_sequence[at];
    }
    if (!m_loop.empty()) {
      // The loop starts at its front however far the shift ran past the sequence. It also goes
      // before the total loop, which is then never reached.
      m_currentState = GameConst::LOOP;
      m_currentFrame = 0;
      takeUpDelay(m_loopDelay);
      return m_loop.front();
    }
    if (m_isTotalLoop) {
      m_currentFrame = 0;
      return m_sequence.front();
    }
    // Ended: stay past the end, so every later call ends at once as well.
    m_currentFrame = static_cast<int>(m_sequence.size());
    return -1;
  }
  if (m_currentState == GameConst::LOOP) {
    const long long position = static_cast<long long>(m_currentFrame) + frameShift;
    const long long size = static_cast<long long>(m_loop.size());
    // The second modulo keeps a negative shift in range: with size 4, position -1 gives -1, then
    // 3.
    m_currentFrame = static_cast<int>(((position % size) + size) % size);
    return m_loop[static_cast<std::size_t>(m_currentFrame)];
  }
  return -1;
}

}  // namespace game

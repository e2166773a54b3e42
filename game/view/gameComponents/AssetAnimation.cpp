/*
 * Plays a sequence of textures at its own rate, with a frame scenario from shared data deciding
 * which frame follows. init() compiles the scenarios, setup() makes one current and listens to it,
 * and each clock tick reaches advanceTime(), which gathers time into periods, asks the scenario
 * for the next position and hands it to showFrame(). Scenario events are passed on to this
 * object's own listeners, which may set up another scenario or dispose the animation in the middle
 * of a step; m_setups is compared after such calls to notice that.
 */
#include "game/view/gameComponents/AssetAnimation.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

// Time sums of engine frames (1/60 s each) fall short of a period by rounding; a hair of
// tolerance keeps three of them one period of a 20 fps animation.
constexpr double TIME_TOLERANCE_MS = 1e-6;

const nlohmann::json* firstByName(const nlohmann::json* entries, const std::string& name) {
  if (!entries) return nullptr;
  for (const nlohmann::json& entry : *entries)
    if (Utils::getStringPropertyFromObject(entry, "name", "") == name) return &entry;
  return nullptr;
}

}  // namespace

// The period comes from the rate the clip reports, about 83.3 ms at 12 fps.
AssetAnimation::AssetAnimation(std::vector<engine::TexturePtr> textures, float fps)
    : FrameClip(std::move(textures), fps), m_mSecByFrame(1000.0 / this->fps()), m_state(GameConst::STOPPED) {
  FrameClip::stop();  // nothing runs before play() or the first tick on the clock
  FrameClip::setCurrentFrame(0);
}

void AssetAnimation::init(const std::string& dataName) {
  // The current scenario is shared, so clearing the map alone would leave it steering the frames,
  // even when no data is found below.
  detachScenario();
  m_scenarios.clear();
  m_defaultScenarioName.clear();
  const auto& store = GameGlobs::assets();
  // Held to the end of init: entry, names and scenarios point into this object.
  const auto data = store ? store->getObject(DATA_NAME) : nullptr;
  if (!data) {
    engine::trace(std::string("[ AssetAnimation ] : no data object \"") + DATA_NAME + "\"; \"" + dataName +
                  "\" cycles through its frames");
    return;
  }
  // An animation without an entry simply cycles through its frames.
  const nlohmann::json* entry = firstByName(Utils::getArrayPropertyFromObject(*data, "animations"), dataName);
  const nlohmann::json* names = entry ? Utils::getArrayPropertyFromObject(*entry, "scenarios") : nullptr;
  const nlohmann::json* scenarios = Utils::getArrayPropertyFromObject(*data, "scenarios");
  if (names) {
    for (const nlohmann::json& value : *names) {
      if (!value.is_string()) continue;
      const std::string name = value.get<std::string>();
      if (m_scenarios.count(name)) continue;
      const nlohmann::json* scenarioData = firstByName(scenarios, name);
      if (!scenarioData) {
        engine::trace("[ AssetAnimation ] : \"" + dataName + "\" names the scenario \"" + name +
                      "\", which has no entry; skipped");
        continue;
      }
      auto scenario = std::make_shared<Scenario>(*scenarioData, ScenarioParams{});
      checkFrames(*scenario);
      m_scenarios.emplace(name, std::move(scenario));
      // The first name that has an entry becomes the default: of the names a and b with only b
      // described, it is b.
      if (m_defaultScenarioName.empty()) m_defaultScenarioName = name;
    }
  }
  setupDefaultScenario();
}

// Counts positions, not distinct frames: with 10 textures, the positions 3, 12, 12 and 15 give 3
// beyond and a highest of 15. It only traces; showFrame() does the clamping.
void AssetAnimation::checkFrames(const Scenario& scenario) const {
  int beyond = 0, highest = -1;
  for (const auto* frames : {&scenario.sequence(), &scenario.loop()}) {
    for (int frame : *frames) {
      if (frame >= 0 && frame < totalFrames()) continue;
      ++beyond;
      highest = std::max(highest, frame);
    }
  }
  if (beyond == 0) return;
  engine::trace("[ AssetAnimation ] : scenario \"" + scenario.name() + "\" names " + std::to_string(beyond) +
                " positions outside the " + std::to_string(totalFrames()) + " textures (up to frame " +
                std::to_string(highest) + "); they show the nearest frame");
}

const Scenario* AssetAnimation::scenario(const std::string& name) const {
  auto it = m_scenarios.find(name);
  return it == m_scenarios.end() ? nullptr : it->second.get();
}

void AssetAnimation::setupDefaultScenario(const std::string& playMode) {
  if (m_defaultScenarioName.empty()) return;
  setup(m_defaultScenarioName, playMode, false);
}

void AssetAnimation::setupScenario(const std::string& scenarioName, const std::string& playMode) {
  setup(scenarioName, playMode, true);
}

void AssetAnimation::setup(const std::string& scenarioName, const std::string& playMode, bool fromFirstFrame) {
  auto it = m_scenarios.find(scenarioName);
  if (it == m_scenarios.end()) {
    engine::trace("[ AssetAnimation ] : no scenario \"" + scenarioName + "\"; nothing changes");
    return;
  }
  // Stopping clears the scenario name and takes a running animation off the clock, so the new name
  // is set after it and the caller must add the animation to the clock again.
  stop();
  detachScenario();
  m_currentScenario = it->second;
  m_currentScenarioName = scenarioName;
  const unsigned setups = ++m_setups;
  // Attached before the scenario is set up and placed, so that events raised by those steps are
  // heard.
  m_currentScenario->addEventListener(Scenario::SPEED_CHANGED, this, &AssetAnimation::onSpeedChanged);
  m_currentScenario->addEventListener(Scenario::SCENARIO_EVENT, this, &AssetAnimation::onScenarioEvent);
  m_currentScenario->setupScenario();
  const int frame = fromFirstFrame ? m_currentScenario->getFirstFrame() : 0;
  showFrame(frame);
  m_currentScenario->setFrame(frame);
  if (isDisposed() || setups != m_setups) return;  // a listener of the first position's event took over
  if (playMode == AUTO_PLAY) play();
}

void AssetAnimation::detachScenario() {
  if (!m_currentScenario) return;
  m_currentScenario->removeEventListener(Scenario::SPEED_CHANGED, this, &AssetAnimation::onSpeedChanged);
  m_currentScenario->removeEventListener(Scenario::SCENARIO_EVENT, this, &AssetAnimation::onScenarioEvent);
  m_currentScenario.reset();
}

void AssetAnimation::onSpeedChanged() {
  // A negative delay becomes 0; cast to unsigned as it is, -1 would turn into a huge count and the
  // frames would stand still.
  if (m_currentScenario) m_delayBetweenFrames = static_cast<unsigned>(std::max(0, m_currentScenario->delayBetweenFrames()));
}

void AssetAnimation::onScenarioEvent() {
  if (m_currentScenario) dispatchEventWith(m_currentScenario->scenarioEvent());
}

void AssetAnimation::startPlaying() {
  // Read before the early return, so play() on a running animation picks up a changed loop flag
  // without resetting its counters.
  m_isRepeated = loop();
  if (m_state == GameConst::PLAYS) return;
  m_state = GameConst::PLAYS;
  m_currentDelay = 0;
  m_lastTimeUpdate = 0;
}

void AssetAnimation::play() {
  startPlaying();
  FrameClip::play();
}

void AssetAnimation::stop() {
  if (m_state == GameConst::STOPPED) return;
  // Only the name goes: the scenario itself stays attached, and a later play() goes on with it.
  m_currentScenarioName.reset();
  m_state = GameConst::STOPPED;
  FrameClip::stop();
  AppClock::clock().remove(this);
}

// Without textures the clamp's upper bound would be -1, below its lower one, so 0 is used instead.
void AssetAnimation::showFrame(int frame) {
  // Frames beyond the textures were traced at init; they show the nearest one.
  m_currentFrame = totalFrames() > 0 ? std::clamp(frame, 0, totalFrames() - 1) : 0;
  FrameClip::setCurrentFrame(m_currentFrame);
}

void AssetAnimation::advanceTime(double passedTime) {
  if (isDisposed()) return;
  if (m_state != GameConst::PLAYS) startPlaying();  // an animation only added to the clock starts here
  if (passedTime > 0) m_lastTimeUpdate += passedTime * 1000;
  // At 12 fps a 100 ms tick passes this test once and carries about 16.7 ms over.
  if (m_lastTimeUpdate + TIME_TOLERANCE_MS < m_mSecByFrame) return;
  // One period per engine frame at most; the rest carries over and is never caught up by skipping.
  m_lastTimeUpdate = std::max(0.0, m_lastTimeUpdate - m_mSecByFrame);
  constexpr int step = 1;
  m_currentDelay += step;
  // Delays of 0 and 1 both give a new frame every period; 3 gives one every third period.
  if (m_currentDelay < m_delayBetweenFrames) return;
  m_currentDelay = 0;

  int next = 0;
  if (m_currentScenario) {
    const unsigned setups = m_setups;
    next = m_currentScenario->getNextFrame(step);
    if (isDisposed() || setups != m_setups) return;  // a listener of its event took over
    // A negative position means that the scenario has ended.
    if (next < 0) {
      stop();
      return;
    }
  } else {
    next = m_currentFrame + step;
    if (next >= totalFrames()) {
      if (!m_isRepeated) {
        stop();
        return;
      }
      next = 0;
    }
  }
  showFrame(next);
}

void AssetAnimation::dispose() {
  if (isDisposed()) return;
  stop();
  // Needed besides stop(), which returns early for an animation that is on the clock but has not
  // started.
  AppClock::clock().remove(this);
  detachScenario();
  FrameClip::dispose();
}

}  // namespace game

#pragma once
// A texture sequence of the asset store played frame by frame at its own rate on the shared
// frame clock, steered by the named frame scenarios of the data object "assetsScenarios".
// Without a scenario it cycles through all its frames. It replaces the clip's own advance:
// at most one new frame per engine frame, and a frame period is never skipped to catch up.
//
// Users add it to AppClock::clock() (the first tick starts it); stop() takes it off again.
// A step's eventOnComplete is dispatched as an event of that type, not bubbling, no data.
// The animation owns its compiled scenarios; the textures are shared with the store.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/FrameClip.h"
#include "game/assets/Scenario.h"

namespace game {

class AssetAnimation : public engine::FrameClip {
 public:
  static constexpr const char* AUTO_PLAY = "autoPlay";
  static constexpr const char* DATA_NAME = "assetsScenarios";

  explicit AssetAnimation(std::vector<engine::TexturePtr> textures, float fps = 12);

  // Compiles the scenarios of the animation entry dataName and sets up the default one.
  void init(const std::string& dataName);
  // With playMode AUTO_PLAY the animation also starts playing; an unknown name changes nothing.
  void setupDefaultScenario(const std::string& playMode = "");
  void setupScenario(const std::string& scenarioName, const std::string& playMode = "");

  void play() override;
  void stop() override;  // also takes the animation off the shared frame clock

  // The scenario set up last; none once the animation has stopped.
  const std::optional<std::string>& currentScenarioName() const { return m_currentScenarioName; }
  const std::string& state() const { return m_state; }  // "plays" or "stopped"
  // The frame shown (the clip's own counter follows it).
  int shownFrame() const { return m_currentFrame; }
  const std::string& defaultScenarioName() const { return m_defaultScenarioName; }
  const Scenario* scenario(const std::string& name) const;

  void advanceTime(double passedTime) override;
  // On the clock it plays (its first tick starts it), one frame per engine frame: every
  // frame counts. stop() takes it off the clock.
  bool isAnimating() const override { return !isDisposed(); }
  void dispose() override;

 private:
  void startPlaying();
  void checkFrames(const Scenario& scenario) const;
  void showFrame(int frame);
  void setup(const std::string& scenarioName, const std::string& playMode, bool fromFirstFrame);
  void detachScenario();
  void onSpeedChanged();
  void onScenarioEvent();

  double m_mSecByFrame;
  double m_lastTimeUpdate = 0;
  unsigned m_currentDelay = 0;
  unsigned m_delayBetweenFrames = 0;
  int m_currentFrame = 0;
  std::string m_state;
  bool m_isRepeated = true;
  std::map<std::string, std::shared_ptr<Scenario>> m_scenarios;
  std::string m_defaultScenarioName;
  std::optional<std::string> m_currentScenarioName;
  std::shared_ptr<Scenario> m_currentScenario;
  unsigned m_setups = 0;  // counts set-ups, so an advance learns that a listener set up anew
};

using AssetAnimationPtr = std::shared_ptr<AssetAnimation>;

}  // namespace game

#pragma once
// The real game, headless, on a manual time source (or the system clock for the benchmarks):
// the entry object, the start-up chain and every screen, driven frame by frame with real
// touches in stage coordinates. Asset loading runs on real worker threads, so waits poll frame
// by frame with a generous cap.
//
// Unless a voice server is given, the start-up check's probe answers false at once (or true,
// setOnline) and no server listens at the configured address; the connection notice that
// follows is closed for the tests that tap screens (launchToMainMenu). Clicks that GameCore
// plays for the menu buttons are collected in `clicks`.
//
// The benchmarks, the soak and the screenshot tool launch the game through here too: one
// headless start-up, with every static service reset first and again at the shutdown.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "tests/game/GameTestSupport.h"

namespace game {
class GameView;
class Model;
class ScreenModel;
}  // namespace game

namespace game::support {

class GameLaunch {
 public:
  static constexpr int FRAME_MS = 16;

  GameLaunch() = default;
  ~GameLaunch();
  GameLaunch(const GameLaunch&) = delete;
  GameLaunch& operator=(const GameLaunch&) = delete;

  // Starts the real game at that size with fresh services and an empty private storage.
  // Without rasterizing, frames cost little wall time, so worker-thread loads span more frames:
  // only tests that wait on conditions, never on frame counts, should turn it off.
  void launch(int width, int height, bool rasterizes = true);
  // Before launch: an installed tree of the test's own in place of the one the build generates.
  void setInstalledDirectory(std::filesystem::path directory) { m_installed = std::move(directory); }
  // Before launch: a window of SDL's video driver (the dummy one in tests) in place of the
  // offscreen surface, drawn by the window's own renderer.
  void setWindowed(bool windowed) { m_windowed = windowed; }
  // Before launch: the voice server's base address; the start-up check then probes it for real.
  void setVoiceServer(std::string baseAddress) { m_voiceServer = std::move(baseAddress); }
  // Before launch: the runtime asks the system for the private storage folder, as the shipped
  // game does, in place of the test's own (storagePath()).
  void setStorageFromTheSystem() { m_storageFromTheSystem = true; }
  // Before launch: without a voice server the probe answers true at once, as if online.
  void setOnline() { m_online = true; }
  // Before launch: the runtime's own system clock in place of the manual one, for benchmarks
  // that measure wall time. They drive frames through runtime().runOnce(): the frame helpers
  // below step the manual clock and suit the manual clock only.
  void setSystemClock() { m_systemClock = true; }
  // Launches and runs until the main menu is built and the overlay's first fade is over, with
  // the connection notice dismissed: touches reach the menu.
  bool launchToMainMenu(int width = 1920, int height = 1080, bool rasterizes = true);
  void shutDown();

  engine::Runtime& runtime() { return *m_runtime; }
  const std::filesystem::path& storagePath() const { return m_storage.path(); }
  PellowinMobileAndroidRelease& entry() { return *m_entry; }
  GameView* root() const;  // nullptr before the view root exists
  Model& model() const;
  ScreenModel* screenModel(const std::string& key) const;
  // Whether the screen model of key exists and is in its "show" state.
  bool isShown(const std::string& key) const;
  // The built view of a model key, cast to its screen class.
  template <class T>
  T* view(const std::string& key) const {
    return dynamic_cast<T*>(rawView(key));
  }
  // Every screen's view is in the root: the overlay ("preloadingScreen") is added last.
  bool viewsBuilt() const;
  // The main menu's screen has built its content: the screens listen to their models from here on.
  bool isMainMenuBuilt() const;
  // Game time on the manual clock, in ms.
  std::uint64_t nowMs() const { return m_clock->milliseconds(); }

  // A frame cap for waits that span a load on the worker threads: a frame that draws nothing
  // new, or is not rasterized, costs almost no wall time, so a load spans many of them.
  int loadFrameCap() const { return 200000; }
  // Runs frames of FRAME_MS until the condition holds (false after the cap).
  template <class Condition>
  bool runUntil(Condition condition, int maxFrames = 3000) {
    return runUntilInFramesOf(condition, maxFrames, FRAME_MS);
  }
  // The same in frames that move no game time: a wait on worker-thread loads that leaves the
  // game's timers where they stand. Frames cost so little wall time that a load would
  // otherwise span many times its own length in game time.
  template <class Condition>
  bool runUntilWithoutTime(Condition condition, int maxFrames) {
    return runUntilInFramesOf(condition, maxFrames, 0);
  }
  // One frame of FRAME_MS.
  void frame() { frameOf(FRAME_MS); }
  void runFrames(int frames);
  void runMs(int milliseconds) { runFrames((milliseconds + FRAME_MS - 1) / FRAME_MS); }
  // Long waits in frames of frameMs: fewer frames for the same game time.
  void runMsInFramesOf(int milliseconds, int frameMs);
  // The transition overlay is hidden and touches pass again.
  bool isOverlayGone() const;
  bool runUntilOverlayGone() { return runUntil([&] { return isOverlayGone(); }, loadFrameCap()); }

  // A tap: down in one frame, up in the next.
  void tap(engine::Point stagePoint);
  void tapDesign(double x, double y);

  std::vector<std::string> clicks;
  // Runs at the end of each launch, before the first frame: services a test puts in before
  // start-up (a rating service of its own).
  std::function<void()> beforeStartUp;
  // Runs after every frame that the helpers here run: a test's look at what it drew.
  std::function<void()> afterFrame;

 private:
  engine::DisplayObject* rawView(const std::string& key) const;
  // The cap counts frames, but a wait for worker threads also gets WAIT_FLOOR of wall time:
  // frames that draw nothing new cost almost none, and a loaded machine (the sanitizer build
  // beside other jobs) decodes slowly.
  static constexpr std::chrono::seconds WAIT_FLOOR{20};
  template <class Condition>
  bool runUntilInFramesOf(Condition condition, int maxFrames, int frameMs) {
    const auto floorEnd = std::chrono::steady_clock::now() + WAIT_FLOOR;
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < floorEnd; ++i) {
      if (condition()) return true;
      frameOf(frameMs);
    }
    return condition();
  }
  // One frame of frameMs, with a short sleep so worker threads get their turn.
  void frameOf(int frameMs);

  TempFolder m_storage;
  std::string m_voiceServer;
  bool m_windowed = false;
  std::filesystem::path m_installed;
  bool m_storageFromTheSystem = false;
  bool m_online = false;
  bool m_systemClock = false;
  std::shared_ptr<engine::ManualTimeSource> m_clock = std::make_shared<engine::ManualTimeSource>(0);
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<PellowinMobileAndroidRelease> m_entry;
};

}  // namespace game::support

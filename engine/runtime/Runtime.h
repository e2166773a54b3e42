#pragma once
// The application runtime: SDL, the window (or an offscreen surface), the frame loop, the
// activate and deactivate notices, the millisecond clock, the device language, the two
// app directories and the HTTP client. It hosts one Engine on the drawing area.
//
// One loop iteration: pump SDL events (input, activation, quit), dispatch "tick", run the
// work posted to the main thread, then one engine frame. "tick" comes every iteration, also
// while the engine is stopped, so the app's own timers can run and stand still by their
// own rules. The runtime never stops the engine itself: the app's "deactivate" and
// "activate" handlers do, in their own order.
//
// run() rests while nothing moves (Engine::isMoving): it waits for the next SDL event, a
// main-thread post, the frame clock's next due entry or the earliest deadline of a source
// the app registered (its own timers), whichever comes first. While something moves it
// paces frames to the display (FramePacer). Waiting goes through a FrameWaiter, so tests on
// a manual clock check the deadlines without sleeping.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/ActivationState.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/FrameWaiter.h"
#include "engine/runtime/TimeSource.h"

namespace engine {

class SdlInput;
class ManualTimeSource;
class HttpClient;

namespace events {
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* TICK = "tick";
}  // namespace events

struct RuntimeOptions {
  std::string title = "Pellowin";
  // Window: its size in window points (the drawing area is larger on high-density screens).
  // Headless: the drawing area in pixels.
  int width = 1280;
  int height = 720;
  bool headless = false;  // an offscreen surface instead of a window
  // Headless: whether frames are rasterized into the surface. Runs that read no pixels (most
  // tests) still build every frame's draw list but leave the slow software fill out.
  bool rasterizes = true;
  // Null: the system clock. A ManualTimeSource is also stepped by runFrames().
  std::shared_ptr<TimeSource> timeSource;
  // Empty: the executable's folder, and the user's private folder for the app.
  std::filesystem::path installedDirectory;
  std::filesystem::path storageDirectory;
  // Null: a client of the runtime's own (its worker thread starts with the first request).
  std::shared_ptr<HttpClient> httpClient;
  // Null: SDL's wait, or with a ManualTimeSource a ManualFrameWaiter on it.
  std::shared_ptr<FrameWaiter> frameWaiter;
};

class Runtime : public EventDispatcher {
 public:
  // The longest rest: a wake that finds nothing to do costs one frame without a present.
  static constexpr std::uint64_t MAX_REST_MILLISECONDS = 1000;
  // The earliest moment (on milliseconds()) something of the app's own must run, or nullopt.
  using DeadlineSource = std::function<std::optional<std::uint64_t>()>;

  explicit Runtime(RuntimeOptions options = {});
  ~Runtime() override;

  // False (traced) when SDL, the window or its renderer could not be made; the runtime
  // still runs its loop, without drawing.
  bool isValid() const { return m_valid; }

  // The drawing area in device pixels: the engine's stage.
  int drawingWidth() const { return m_drawingWidth; }
  int drawingHeight() const { return m_drawingHeight; }
  SDL_Window* window() const { return m_window; }

  // Creates the engine on the drawing area, handing it the renderer. Once: a second call
  // returns the existing engine (traced). The engine is not started.
  Engine& createEngine(Engine::RootFactory rootFactory);
  Engine* engine() const { return m_engine.get(); }
  // The renderer: the engine's once it exists.
  Renderer* renderer() const;

  bool isActive() const { return m_activation.isActive(); }
  std::uint64_t milliseconds() const { return m_time->milliseconds(); }
  TimeSource& timeSource() const { return *m_time; }

  // The user's first preferred language as a lower-case code ("en", "de"), for Chinese with
  // its script's region ("zh-CN" simplified, "zh-TW" traditional); "en" when unknown.
  std::string languageCode() const;
  static std::string languageCodeOf(const SDL_Locale* locales);
  // Read-only: where the app and its assets are installed.
  const std::filesystem::path& installedDirectory() const { return m_installedDirectory; }
  // Writable and private to the app; empty when the system has none for it (traced), and
  // nothing is saved then.
  const std::filesystem::path& storageDirectory() const { return m_storageDirectory; }

  // Every GET of the app goes through this one client. Its answers arrive through the
  // main-thread queue that each iteration drains; it stops with the runtime.
  HttpClient& http() const { return *m_http; }
  const std::shared_ptr<HttpClient>& sharedHttp() const { return m_http; }

  // One iteration with the engine frame as long as the time since the previous one.
  // False once the app was asked to quit.
  bool runOnce();
  // count iterations, each stepMilliseconds long for the engine; a manual clock is
  // advanced by the step before each. For tests, screenshots and benchmarks.
  void runFrames(int count, std::uint64_t stepMilliseconds);
  // The app's loop until SDL_QUIT or requestQuit(): frames at the pace of the display
  // while something moves, rest while nothing does.
  void run();
  // The loop does not rest past a source's deadline. The handle removes it again.
  int addDeadlineSource(DeadlineSource source);
  void removeDeadlineSource(int handle);
  FrameWaiter& frameWaiter() const { return *m_waiter; }
  const FramePacer& framePacer() const { return m_pacer; }
  // exitStatus: what the process should end with (non-zero when the app could not run).
  void requestQuit(int exitStatus = 0) {
    m_quit = true;
    if (exitStatus != 0) m_exitStatus = exitStatus;
  }
  bool quitRequested() const { return m_quit; }
  int exitStatus() const { return m_exitStatus; }

 private:
  bool openWindow(const RuntimeOptions& options);
  bool openOffscreen(const RuntimeOptions& options);
  void resolveDirectories(const RuntimeOptions& options);
  bool iterate(std::optional<double> fixedSeconds);
  void pumpEvents();
  bool isMoving() const;
  // Where the loop's rest ends: nullopt when something is due within this frame.
  std::optional<std::uint64_t> restEnd() const;
  void restUntil(std::uint64_t wakeMilliseconds);
  double refreshRate() const;

  std::shared_ptr<TimeSource> m_time;
  ManualTimeSource* m_manualTime = nullptr;  // m_time, when it is a manual clock
  bool m_headless = false;
  bool m_sdlUp = false;
  bool m_valid = false;
  SDL_Window* m_window = nullptr;
  std::unique_ptr<Renderer> m_renderer;  // until the engine takes it
  int m_drawingWidth = 0;
  int m_drawingHeight = 0;
  float m_pixelsPerPointX = 1;
  float m_pixelsPerPointY = 1;
  std::unique_ptr<Engine> m_engine;
  std::unique_ptr<SdlInput> m_input;
  std::shared_ptr<HttpClient> m_http;
  std::shared_ptr<FrameWaiter> m_waiter;
  FramePacer m_pacer;
  std::vector<std::pair<int, DeadlineSource>> m_deadlineSources;
  int m_nextDeadlineHandle = 1;
  ActivationState m_activation;
  std::filesystem::path m_installedDirectory;
  std::filesystem::path m_storageDirectory;
  std::uint64_t m_lastMilliseconds = 0;
  bool m_engineRanLastIteration = false;
  bool m_quit = false;
  int m_exitStatus = 0;
};

}  // namespace engine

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
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/ActivationState.h"
#include "engine/runtime/Engine.h"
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
};

class Runtime : public EventDispatcher {
 public:
  static constexpr std::uint64_t FRAME_MILLISECONDS = 16;  // the real-time loop's pace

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
  // Writable and private to the app.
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
  // The app's loop: iterations at the pace of the display (at most one per
  // FRAME_MILLISECONDS) until SDL_QUIT or requestQuit().
  void run();
  void requestQuit() { m_quit = true; }
  bool quitRequested() const { return m_quit; }

 private:
  bool openWindow(const RuntimeOptions& options);
  bool openOffscreen(const RuntimeOptions& options);
  void resolveDirectories(const RuntimeOptions& options);
  bool iterate(std::optional<double> fixedSeconds);
  void pumpEvents();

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
  ActivationState m_activation;
  std::filesystem::path m_installedDirectory;
  std::filesystem::path m_storageDirectory;
  std::uint64_t m_lastMilliseconds = 0;
  bool m_engineRanLastIteration = false;
  bool m_quit = false;
};

}  // namespace engine

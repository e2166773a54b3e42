/*
 * Runs the application's main loop on top of SDL. The constructor brings up SDL, a renderer, the
 * folders, the waiter and the frame pacer; createEngine() then moves the renderer into the engine.
 * Each iteration pumps events, sends a tick, drains work posted to the main thread, advances the
 * engine and flushes disposals. Between iterations run() either sleeps to the next frame boundary
 * while something moves, or rests until a deadline, an event or a post from another thread.
 */
#include "engine/core/Memory.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/display/DisposalQueue.h"
#include "engine/input/SdlInput.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/ManualFrameWaiter.h"
#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/SdlFrameWaiter.h"
#include "engine/runtime/SystemTimeSource.h"

namespace engine {
namespace {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 720;

// Startup and shutdown both take their flags from here, since SDL counts each subsystem and the
// quit has to match the init. Headless runs leave video out and so need no display.
Uint32 subsystemsFor(bool headless) { return headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS; }

// SDL hands folders out with a trailing separator; ours have none.
std::filesystem::path folderPath(const char* sdlPath) {
  std::filesystem::path path(sdlPath);
  // "/opt/game/" has no filename part, so its parent "/opt/game" is returned; a path without the
  // trailing separator is returned as it is.
  return path.has_filename() ? path : path.parent_path();
}

std::filesystem::path currentFolder() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : path;
}

// A language code has two or three letters ("C" and "POSIX" are no language).
bool isLanguageCode(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return false;
  for (char c : text)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

// The SDL event a post from another thread pushes to end the main thread's rest.
std::atomic<Uint32> wakeEventType{0};

void wakeMainThread() {
  SDL_Event event{};
  event.type = wakeEventType.load(std::memory_order_relaxed);
  // Type 0 means that no event type has been registered, and then there is nothing to push.
  if (event.type != 0) SDL_PushEvent(&event);
}

std::string toCase(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                  : std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : m_time(options.timeSource ? std::move(options.timeSource) : std::make_shared<SystemTimeSource>()),
      m_manualTime(dynamic_cast<ManualTimeSource*>(m_time.get())),
      m_headless(options.headless),
      m_http(options.httpClient ? std::move(options.httpClient) : std::make_shared<HttpClient>()) {
  // One bad side replaces both, so 1920 x 0 becomes 1280 x 720 rather than a mix of the two sizes.
  if (options.width <= 0 || options.height <= 0) {
    trace("[ Runtime ] : no drawing area of " + std::to_string(options.width) + " x " +
          std::to_string(options.height) + ", using " + std::to_string(DEFAULT_WIDTH) + " x " +
          std::to_string(DEFAULT_HEIGHT));
    options.width = DEFAULT_WIDTH;
    options.height = DEFAULT_HEIGHT;
  }
  keepLargeBlocksMapped();  // before any picture is decoded
  limitHeaps();             // before the first worker thread starts
  SdlInput::disableSyntheticEvents();
  if (SDL_InitSubSystem(subsystemsFor(m_headless)) == 0)
    m_sdlUp = true;
  else
    trace(std::string("[ Runtime ] : SDL did not start: ") + SDL_GetError());
  // The offscreen renderer is opened even when SDL did not start, but the runtime is valid only if
  // both succeeded. A window is not attempted without SDL.
  if (m_headless)
    m_valid = openOffscreen(options) && m_sdlUp;
  else
    m_valid = m_sdlUp && openWindow(options);
  resolveDirectories(options);
  // Taken after the window and folders are set up, so the time spent on them is not counted into
  // the first frame.
  m_lastMilliseconds = m_time->milliseconds();
  // A waiter passed in wins. Otherwise a manual clock gets the waiter that moves it, because real
  // sleeping would leave that clock standing still and its deadlines would never come.
  if (options.frameWaiter)
    m_waiter = std::move(options.frameWaiter);
  else if (m_manualTime)
    m_waiter = std::make_shared<ManualFrameWaiter>(*m_manualTime);
  else
    m_waiter = std::make_shared<SdlFrameWaiter>();
  if (m_sdlUp) {
    // The type is shared by the whole process, so a second Runtime reuses it. SDL answers -1 when
    // it has no types left; the type then stays 0 and wakeMainThread() does nothing.
    if (wakeEventType.load() == 0) {
      const Uint32 type = SDL_RegisterEvents(1);
      if (type != static_cast<Uint32>(-1)) wakeEventType.store(type);
    }
    // SDL keeps the entry of a flushed event for the next push: the audio thread's first
    // wake then allocates nothing.
    wakeMainThread();
    SDL_FlushEvent(wakeEventType.load());
  }
  // Built again here because the refresh rate can be asked for only once the window exists.
  m_pacer = FramePacer(refreshRate());
  if (Renderer* r = renderer()) m_pacer.setPresentsWaitForVsync(r->presentsWithVsync());
}

Runtime::~Runtime() {
  m_http.reset();  // stops its worker; answers still queued fall silent
  // The input handler was built on a reference to the engine, so it has to go first.
  m_input.reset();
  m_engine.reset();  // with the renderer, before its window
  m_renderer.reset();
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_sdlUp) SDL_QuitSubSystem(subsystemsFor(m_headless));
}

// Returns true only with a renderer, yet fills in the drawing size whenever the window itself
// opened, so the size is known even if the renderer failed.
bool Runtime::openWindow(const RuntimeOptions& options) {
  m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    trace(std::string("[ Runtime ] : no window: ") + SDL_GetError());
    return false;
  }
  m_renderer = Renderer::createForWindow(m_window);
  // The drawing area is what the renderer draws into: on a high-density screen more pixels
  // than the window has points.
  if (m_renderer)
    SDL_GetRendererOutputSize(m_renderer->sdlRenderer(), &m_drawingWidth, &m_drawingHeight);
  else
    SDL_GetWindowSizeInPixels(m_window, &m_drawingWidth, &m_drawingHeight);
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(m_window, &pointsWide, &pointsHigh);
  if (pointsWide > 0 && pointsHigh > 0) {
    // A window 1280 points wide with 2560 pixels of output gives 2. createEngine() hands these
    // factors to the input handler along with the drawing area.
    m_pixelsPerPointX = static_cast<float>(m_drawingWidth) / static_cast<float>(pointsWide);
    m_pixelsPerPointY = static_cast<float>(m_drawingHeight) / static_cast<float>(pointsHigh);
  }
  return m_renderer != nullptr;
}

bool Runtime::openOffscreen(const RuntimeOptions& options) {
  m_renderer = Renderer::createOffscreen(options.width, options.height, /*releasePixels=*/true);
  if (m_renderer) m_renderer->setRasterizes(options.rasterizes);
  m_drawingWidth = options.width;
  m_drawingHeight = options.height;
  return m_renderer != nullptr;
}

void Runtime::resolveDirectories(const RuntimeOptions& options) {
  m_installedDirectory = options.installedDirectory;
  if (m_installedDirectory.empty()) {
    if (char* base = SDL_GetBasePath()) {
      m_installedDirectory = folderPath(base);
      SDL_free(base);
    } else {
      m_installedDirectory = currentFolder();
      trace(std::string("[ Runtime ] : no installed directory (") + SDL_GetError() + "), using " +
            m_installedDirectory.string());
    }
  }
  m_storageDirectory = options.storageDirectory;
  if (m_storageDirectory.empty()) {
    // SDL creates this folder when it does not exist. If that fails the path stays empty, which is
    // how the rest of the program can tell that there is no storage.
    if (char* pref = SDL_GetPrefPath("Pellowin", "Pellowin")) {
      m_storageDirectory = folderPath(pref);
      SDL_free(pref);
    } else {
      // No shared folder stands in for it: another user could read what is saved there, or
      // plant a link that leads the saves elsewhere.
      trace(std::string("[ Runtime ] : no private storage directory (") + SDL_GetError() +
            "); nothing is saved this run");
    }
  }
}

// Can take effect once: a second call returns the existing engine and ignores the new factory. The
// renderer's ownership passes to the engine here, so m_renderer is null afterwards and renderer()
// has to look in both places.
Engine& Runtime::createEngine(Engine::RootFactory rootFactory) {
  if (m_engine) {
    trace("[ Runtime ] : the engine exists already");
    return *m_engine;
  }
  m_engine = std::make_unique<Engine>(m_drawingWidth, m_drawingHeight, std::move(m_renderer), std::move(rootFactory));
  m_input = std::make_unique<SdlInput>(*m_engine);
  m_input->setDrawingArea(static_cast<float>(m_drawingWidth), static_cast<float>(m_drawingHeight), m_pixelsPerPointX,
                          m_pixelsPerPointY);
  // Makes the engine's first frame last 0 seconds, however long ago the runtime was created.
  m_engineRanLastIteration = false;
  return *m_engine;
}

Renderer* Runtime::renderer() const { return m_engine ? m_engine->renderer() : m_renderer.get(); }

std::string Runtime::languageCode() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string code = languageCodeOf(locales);
  SDL_free(locales);
  return code;
}

// Looks at the first preferred locale only. "PT" gives "pt", "C" or no locale gives "en", "zh"
// with "hk" gives "zh-TW", and "zh" without a country gives "zh-CN".
std::string Runtime::languageCodeOf(const SDL_Locale* locales) {
  if (!locales || !locales[0].language || !isLanguageCode(locales[0].language)) return "en";
  const std::string language = toCase(locales[0].language, false);
  if (language != "zh") return language;
  // Chinese is the one language whose texts differ by region: simplified for the
  // mainland and Singapore, traditional for Taiwan, Hong Kong and Macau.
  const std::string country = locales[0].country ? toCase(locales[0].country, true) : "";
  const bool traditional = country == "TW" || country == "HK" || country == "MO";
  return traditional ? "zh-TW" : "zh-CN";
}

// A fixed step replaces the measured time; otherwise the step is the time since the last
// iteration, so 1000 to 1016 gives 0.016 seconds. If the clock has not moved forward the step is 0
// and the stored time stays, so time never runs backwards for the engine.
bool Runtime::iterate(std::optional<double> fixedSeconds) {
  const std::uint64_t now = m_time->milliseconds();
  double seconds = fixedSeconds.value_or(0);
  if (!fixedSeconds && now > m_lastMilliseconds) seconds = static_cast<double>(now - m_lastMilliseconds) / 1000.0;
  if (now > m_lastMilliseconds) m_lastMilliseconds = now;

  pumpEvents();
  dispatchEventWith(events::TICK);
  MainThreadQueue::drain();
  if (m_engine) {
    if (m_engine->isStarted())
      // A resumed engine carries on where it stopped: the time it stood still is not its own.
      m_engine->advanceFrame(m_engineRanLastIteration ? seconds : 0);
    else
      m_input->reset();
    // Read after the frame, so an engine that was stopped during its own frame also resumes with a
    // step of 0.
    m_engineRanLastIteration = m_engine->isStarted();
  } else if (m_renderer) {
    m_renderer->renderList(DrawList{}, 0);  // black until the engine draws
  }
  // The engine flushes at the end of its own frame, but not while it is stopped or before it
  // exists; this covers those iterations.
  DisposalQueue::flush();
  return !m_quit;
}

void Runtime::pumpEvents() {
  if (!m_sdlUp) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      // The remaining events are still handled and the iteration completes; the loop ends when
      // iterate() returns false.
      m_quit = true;
      continue;
    }
    if (event.type == wakeEventType.load(std::memory_order_relaxed)) continue;  // its post is drained next
    if (Renderer* r = renderer()) {
      const bool lost = event.type == SDL_WINDOWEVENT &&
                        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                         event.window.event == SDL_WINDOWEVENT_RESTORED ||
                         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                         event.window.event == SDL_WINDOWEVENT_RESIZED);
      if (lost) r->requestRedraw();  // the window's pixels are not ours any more
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) r->renderTargetsLost();
    }
    // An event that switches the app between active and inactive goes to the listeners and not to
    // the input handler. Other events, including window events that change nothing here, are
    // passed on.
    switch (m_activation.handle(event)) {
      case ActivationState::Notice::Activate: dispatchEventWith(events::ACTIVATE); continue;
      case ActivationState::Notice::Deactivate: dispatchEventWith(events::DEACTIVATE); continue;
      case ActivationState::Notice::None: break;
    }
    if (m_input) m_input->handle(event);
  }
}

bool Runtime::runOnce() { return iterate(std::nullopt); }

// A manual clock is moved by the same step the engine is given, so 16 advances both by 16 ms. On a
// real clock only the engine sees the fixed step. Stops early once a quit has been received.
void Runtime::runFrames(int count, std::uint64_t stepMilliseconds) {
  for (int i = 0; i < count; ++i) {
    if (m_manualTime) m_manualTime->advance(stepMilliseconds);
    if (!iterate(static_cast<double>(stepMilliseconds) / 1000.0)) return;
  }
}

void Runtime::run() {
  // Posts from other threads wake the loop only while it runs; the waker is removed again on the
  // way out.
  MainThreadQueue::setWaker(&wakeMainThread);
  while (!m_quit) {
    // Taken before the iteration so that its work counts against the period: 5000 microseconds of
    // work in a 16667 period leaves 11667 to sleep.
    const std::uint64_t startUs = m_time->microseconds();
    const Renderer* r = renderer();
    // Comparing the count before and after tells whether this iteration presented, since a frame
    // with an unchanged picture does not and so cannot have waited for vsync.
    const std::uint64_t presentsBefore = r ? r->presentCount() : 0;
    if (!iterate(std::nullopt)) break;
    r = renderer();
    const bool presented = r && r->presentCount() != presentsBefore;
    // Nothing moving is not enough for a rest: restEnd() also gives no value when something is due
    // now, and the loop then goes on with a paced frame.
    const std::optional<std::uint64_t> rest = isMoving() ? std::nullopt : restEnd();
    if (rest) {
      m_pacer.rest();
      restUntil(*rest);
    } else if (const std::uint64_t sleep = m_pacer.sleepAfterFrame(startUs, m_time->microseconds(), presented)) {
      m_waiter->sleep(sleep);
    }
  }
  MainThreadQueue::setWaker(nullptr);
}

bool Runtime::isMoving() const { return m_engine && m_engine->isMoving(); }

// Finds the earliest of the rest limit, the engine clock's next action and the registered
// deadlines, as an absolute time in milliseconds. With the last iteration at 4990 and the clock
// due in 0.0252 seconds, the wake is at 4990 + 26 = 5016; rounding up avoids waking just before
// the action is due.
std::optional<std::uint64_t> Runtime::restEnd() const {
  const std::uint64_t now = m_time->milliseconds();
  std::uint64_t wake = now + MAX_REST_MILLISECONDS;
  if (m_engine) {
    // The clock stands where the last frame left it, at the start of this iteration.
    if (const std::optional<double> seconds = m_engine->secondsUntilDue())
      wake = std::min(wake, m_lastMilliseconds + static_cast<std::uint64_t>(std::ceil(std::max(0.0, *seconds) * 1000)));
  }
  for (const auto& [handle, source] : m_deadlineSources) {
    if (!source) continue;
    // Sources answer in absolute milliseconds on the runtime's own clock, not in a delay from now.
    if (const std::optional<std::uint64_t> due = source()) wake = std::min(wake, *due);
  }
  if (wake <= now) return std::nullopt;  // due now: a paced frame
  return wake;
}

void Runtime::restUntil(std::uint64_t wakeMilliseconds) {
  if (!MainThreadQueue::beginWait()) return;  // work is waiting already
  // Read again because time has passed since restEnd() chose the wake time. If that time is
  // already here the wait is skipped, but endWait() still has to close the beginWait() above.
  const std::uint64_t now = m_time->milliseconds();
  if (wakeMilliseconds > now) m_waiter->waitForEvent(wakeMilliseconds - now);
  MainThreadQueue::endWait();
}

// The source is called from restEnd() until it is removed, so whatever it captures has to live
// that long. Handles count upwards and are not given out again after a removal.
int Runtime::addDeadlineSource(DeadlineSource source) {
  const int handle = m_nextDeadlineHandle++;
  m_deadlineSources.emplace_back(handle, std::move(source));
  return handle;
}

void Runtime::removeDeadlineSource(int handle) {
  // A handle that is not registered removes nothing, so removing twice does no harm.
  std::erase_if(m_deadlineSources, [handle](const auto& entry) { return entry.first == handle; });
}

double Runtime::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : -1;
  // Without a window, or when SDL reports a rate of 0 for an unknown one, the default of 60 is
  // used, so the pacer gets a positive rate.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return FramePacer::DEFAULT_REFRESH_HZ;
}

}  // namespace engine

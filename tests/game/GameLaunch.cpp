/*
 * Starts the game's entry object on a runtime set up for tests, then drives it one frame at a time
 * and looks into its models and views. Each launch first tears down the one before, so one object
 * can launch repeatedly. Waits and taps go through frameOf, which gives worker threads real time
 * between frames. The model accessors need a running app, while root and the view lookups give
 * null without one.
 */
#include "tests/game/GameLaunch.h"

#include <chrono>
#include <thread>

#include "game/App.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/core/GameCore.h"
#include "game/core/VoiceCheck.h"
#include "game/model/Model.h"
#include "game/model/screens/ScreenModel.h"
#include "game/tools/ZipLoader.h"
#include "game/utils/Design.h"
#include "game/view/core/AppView.h"
#include "game/view/core/GameView.h"
#include "game/view/screens/templates/ScreenBase.h"

namespace game::support {

GameLaunch::~GameLaunch() { shutDown(); }

void GameLaunch::launch(int width, int height, bool rasterizes) {
  shutDown();
  resetAllServices();  // the entry object sets the private storage the runtime has
  engine::RuntimeOptions options;
  options.headless = !m_windowed;
  options.rasterizes = rasterizes;
  options.width = width;
  options.height = height;
  // The manual clock belongs to this object and is not replaced at a shutdown, so a second launch
  // goes on from the time the first one reached.
  if (!m_systemClock) options.timeSource = m_clock;
  options.installedDirectory = m_installed.empty() ? installedDirectory() : m_installed;
  if (!m_storageFromTheSystem) options.storageDirectory = m_storage.path();
  m_runtime = std::make_unique<engine::Runtime>(options);
  const std::string server = m_voiceServer.empty() ? "http://127.0.0.1:9/" : m_voiceServer;
  m_entry = std::make_unique<PellowinMobileAndroidRelease>(*m_runtime, std::make_shared<PreloaderLogo>(server));
  VoiceCheck::hooks().playSound = [this](const std::string& name) { clicks.push_back(name); };
  // The answer comes inside the call itself, from a copy of m_online taken here; setOnline after
  // this point changes nothing until the next launch.
  if (m_voiceServer.empty())
    VoiceCheck::hooks().isConnection = [online = m_online](std::function<void(bool)> answer) { answer(online); };
  if (beforeStartUp) beforeStartUp();
}

// Each of the waits can run out, and the first that does ends the start-up with false.
bool GameLaunch::launchToMainMenu(int width, int height, bool rasterizes) {
  launch(width, height, rasterizes);
  if (!runUntil([&] { return viewsBuilt(); }, loadFrameCap())) return false;
  // No voice server here: the start-up check shows the connection notice over the menu. It
  // goes as a tap would close it, and voice prompts are on again, as at a launch with a server.
  ScreenModel* notice = screenModel("connectionControlScreen");
  notice->setState(ScreenState::Hide);
  notice->data().action = ScreenAction::Hide;
  notice->update();
  GameGlobs::setIsVoiceHelpsEnabled(true);
  if (!runUntil([&] { return isMainMenuBuilt(); }, loadFrameCap())) return false;
  return runUntilOverlayGone();
}

// Works without a launch too, as the destructor and the first launch need. The entry holds a
// reference to the runtime and so goes first; the services are reset once neither is left.
// Recorded clicks are lost here, but the settings and the two callbacks stay for the next launch.
void GameLaunch::shutDown() {
  ZipLoader::waitIdle();  // no unpack writes into the storage folder once it goes
  m_entry.reset();
  m_runtime.reset();
  resetAllServices();
  clicks.clear();
}

GameView* GameLaunch::root() const {
  // The app is checked as well as the entry, because the entry can exist before its app does.
  return m_entry && m_entry->app() ? m_entry->app()->gameCore()->appView()->root() : nullptr;
}

Model& GameLaunch::model() const { return m_entry->app()->gameCore()->model(); }

ScreenModel* GameLaunch::screenModel(const std::string& key) const { return model().getModel(key); }

bool GameLaunch::isShown(const std::string& key) const {
  const ScreenModel* found = screenModel(key);
  return found && found->state() == ScreenState::Show;
}

engine::DisplayObject* GameLaunch::rawView(const std::string& key) const { return root() ? root()->view(key) : nullptr; }

bool GameLaunch::viewsBuilt() const { return root() && root()->view("preloadingScreen") != nullptr; }

bool GameLaunch::isMainMenuBuilt() const {
  const auto* menu = view<ScreenBase>("mainMenuScreen");
  return menu && menu->isBuilt();
}

void GameLaunch::frameOf(int frameMs) {
  m_runtime->runFrames(1, static_cast<std::uint64_t>(frameMs));
  if (afterFrame) afterFrame();
  std::this_thread::sleep_for(std::chrono::microseconds(300));
}

void GameLaunch::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) frame();
}

void GameLaunch::runMsInFramesOf(int milliseconds, int frameMs) {
  // Time is rounded up to whole frames: 100 ms in frames of 30 runs four, 120 ms in all. frameMs
  // must be above zero for the loop to end.
  for (int elapsed = 0; elapsed < milliseconds; elapsed += frameMs) frameOf(frameMs);
}

bool GameLaunch::isOverlayGone() const {
  engine::DisplayObject* overlay = rawView("preloadingScreen");
  // An overlay not yet added counts as not gone, so a wait begun early does not end before the
  // views exist.
  return overlay && !overlay->visible() && !GameGlobs::isAllTouchEventsDisabled();
}

void GameLaunch::tap(engine::Point p) {
  // The same touch id joins the press to its release, and the frame between them lets the game
  // handle the press first.
  m_runtime->engine()->touches().began(7, p);
  frame();
  m_runtime->engine()->touches().ended(7, p);
  frame();
}

void GameLaunch::tapDesign(double x, double y) { tap(design(x, y)); }

}  // namespace game::support

#pragma once
// The entry object: sets the app mode, switches on pause-and-resume registration of sounds,
// covers the stage in black until the first loading screen exists, receives the
// configuration object on a later frame and creates App. It also owns the handlers of the
// application's activate and deactivate notices, and tells the runtime's frame loop when
// its freezable timeouts and sound fades next need a frame. Its end is the app's end: the
// state files still being saved reach the disk before it returns.
#include <memory>

#include "engine/display/Quad.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
class Runtime;
}

namespace game {

class App;
class PreloaderLogo;
struct StartupParams;

class PellowinMobileAndroidRelease : public engine::EventDispatcher {
 public:
  // config: the configuration object to hand over (tests pass one with a loopback server).
  PellowinMobileAndroidRelease(engine::Runtime& runtime, std::shared_ptr<PreloaderLogo> config);
  ~PellowinMobileAndroidRelease() override;

  App* app() const { return m_app.get(); }
  bool isCovered() const { return m_defaultBG != nullptr; }

  void onDeactivate();
  void onActivate();

 private:
  void addDefaultBG();
  void onPreloaderCompleted();
  void onConfigurationLoaded(std::shared_ptr<PreloaderLogo> config);
  void onTick();

  engine::Runtime& m_runtime;
  std::unique_ptr<App> m_app;
  std::shared_ptr<engine::Quad> m_defaultBG;
  std::shared_ptr<StartupParams> m_params;
  std::uint64_t m_lastTick = 0;
  int m_deadlineSource = 0;  // the runtime's rest ends for our timeouts and fades
};

}  // namespace game

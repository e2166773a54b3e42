#include "game/PellowinMobileAndroidRelease.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/FileStorage.h"
#include "game/App.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/StartupParams.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/core/AppBuilder.h"
#include "engine/audio/Mixer.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/ServerProcessor.h"

namespace game {

PellowinMobileAndroidRelease::PellowinMobileAndroidRelease(engine::Runtime& runtime,
                                                           std::shared_ptr<PreloaderLogo> config)
    : m_runtime(runtime) {
  // The notices work from launch on; before the engine exists only their sound and
  // timeout steps run, on empty registries.
  runtime.addEventListener(engine::events::DEACTIVATE, this, &PellowinMobileAndroidRelease::onDeactivate);
  runtime.addEventListener(engine::events::ACTIVATE, this, &PellowinMobileAndroidRelease::onActivate);
  runtime.addEventListener(engine::events::TICK, this, &PellowinMobileAndroidRelease::onTick);
  TimeProcessor::setClock([&runtime] { return runtime.milliseconds(); });
  // A fade moves the volume on every tick; a timeout fires at its due time.
  m_deadlineSource = runtime.addDeadlineSource([&runtime]() -> std::optional<std::uint64_t> {
    if (SoundProcessor::isFading()) return runtime.milliseconds();
    return TimeProcessor::nextDueTime();
  });

  GameGlobs::setAppMode(GameConst::MOBILE_APP_ANDROID);
  SoundProcessor::setMixer(engine::Mixer::open());  // a machine without sound runs silent
  SoundProcessor::setIsFreezable(true);
  ServerProcessor::setHttpClient(runtime.sharedHttp());
  GameConfig::setDeviceLanguage(runtime.languageCode());
  AppBuilder::setDirectories(runtime.installedDirectory(), runtime.storageDirectory());
  // Without a private folder the game runs with nothing saved (the runtime has said so).
  if (!runtime.storageDirectory().empty())
    FileProcessor::setStorage(std::make_shared<engine::FileStorage>(runtime.storageDirectory().string()));
  else
    FileProcessor::setStorage(nullptr);
  addDefaultBG();

  m_params = std::make_shared<StartupParams>();
  m_params->stage = &runtime;
  m_params->onPreloaderCompleted = [this] { onPreloaderCompleted(); };

  // The configuration object is compiled in; like a loaded module it arrives on a later frame.
  auto alive = lifeToken();
  engine::MainThreadQueue::post([this, alive, config] {
    if (!alive.expired()) onConfigurationLoaded(config);
  });
}

PellowinMobileAndroidRelease::~PellowinMobileAndroidRelease() {
  m_runtime.removeEventListener(engine::events::DEACTIVATE, this, &PellowinMobileAndroidRelease::onDeactivate);
  m_runtime.removeEventListener(engine::events::ACTIVATE, this, &PellowinMobileAndroidRelease::onActivate);
  m_runtime.removeEventListener(engine::events::TICK, this, &PellowinMobileAndroidRelease::onTick);
  m_runtime.removeDeadlineSource(m_deadlineSource);
  m_app.reset();
  SoundProcessor::reset();  // the audio device closes while SDL is still up
  // The app ends here however it was asked to quit (the window closed, SIGTERM): the saves
  // still on their way reach the disk before the process goes.
  FileProcessor::flush();
}

void PellowinMobileAndroidRelease::addDefaultBG() {
  // Drawn by the runtime, which shows black until the engine exists; once the engine
  // exists the rectangle lies over its stage until the first loading screen is shown.
  m_defaultBG = std::make_shared<engine::Quad>(static_cast<float>(m_runtime.drawingWidth()),
                                               static_cast<float>(m_runtime.drawingHeight()), 0x000000);
}

void PellowinMobileAndroidRelease::onConfigurationLoaded(std::shared_ptr<PreloaderLogo> config) {
  m_params->content = config ? std::move(config) : std::make_shared<PreloaderLogo>();
  m_app = std::make_unique<App>(m_params);
  // The engine exists now: the black rectangle covers its stage until the preloader is up.
  if (m_defaultBG && m_runtime.engine()) m_runtime.engine()->stage().addChild(m_defaultBG);
}

void PellowinMobileAndroidRelease::onPreloaderCompleted() {
  if (!m_defaultBG) return;
  m_defaultBG->removeFromParent(true);
  m_defaultBG.reset();
}

void PellowinMobileAndroidRelease::onDeactivate() {
  if (engine::Engine* engine = m_runtime.engine()) engine->stop();
  SoundProcessor::freeze();
  TimeProcessor::stop();
}

void PellowinMobileAndroidRelease::onActivate() {
  if (engine::Engine* engine = m_runtime.engine()) engine->start();
  SoundProcessor::unFreeze();
  TimeProcessor::start();
}

void PellowinMobileAndroidRelease::onTick() {
  TimeProcessor::tick();
  // The sound fades run on the runtime's own clock (they freeze with the sounds).
  const std::uint64_t now = m_runtime.milliseconds();
  if (m_lastTick != 0 && now > m_lastTick) SoundProcessor::advance(static_cast<double>(now - m_lastTick) / 1000.0);
  m_lastTick = now;
}

}  // namespace game

#include "GameTestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/display/DisposalQueue.h"
#include "engine/storage/FileStorage.h"
#include "engine/text/FontRegistry.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/assets/AnimalData.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/core/VoiceCheck.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/tools/ZipLoader.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/touchElements/TouchController.h"

namespace game::support {

TempFolder::~TempFolder() { FileProcessor::flush(); }

void resetAllServices(const std::filesystem::path& storage) {
  // What the last user started ends against the services it knew.
  ZipLoader::waitIdle();             // no unpack writes into a storage folder about to go
  engine::MainThreadQueue::drain();  // results posted for owners that are gone by now
  AppBuilder::reset();                 // the stores and the voice prompts
  FileProcessor::setStorage(nullptr);  // what is on its way reaches the previous storage
  VoiceCheck::reset();
  ServerProcessor::reset();
  SoundProcessor::reset();  // with the freezer's registry
  TimeProcessor::reset();
  TextProcessor::reset();
  TouchController::reset();
  AppRatingController::reset();
  AnimalData::reset();
  AppClock::reset();
  RandomSource::reset();
  engine::DisposalQueue::flush();  // what the clock and the timeouts held is released now
  GameGlobs::reset();
  engine::FontRegistry::reset();
  GameConfig::init(std::make_shared<PreloaderLogo>("http://127.0.0.1:9/"));
  GameConfig::setDeviceLanguage("en");
  LocationsDataController::init();  // without storage: the default list, nothing read or written
  if (!storage.empty()) FileProcessor::setStorage(std::make_shared<engine::FileStorage>(storage.string()));
}

bool loadAndWait(engine::AssetStore& store) {
  bool done = false;
  store.loadQueue([&] { done = true; });
  // A cap of real time that a busy machine (the sanitizer build under a parallel run) stays within.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    engine::MainThreadQueue::drain();
    if (!done) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return done;
}

std::filesystem::path installedDirectory() { return PELLOWIN_APP_DIR; }

}  // namespace game::support

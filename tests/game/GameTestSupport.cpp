/*
 * Gives the game's tests a known starting state and a blocking way to load assets. The reset first
 * empties the static services and only then sets up the config, the device language and a file
 * storage on the caller's folder, so the resets cannot undo what those calls set. The loader turns
 * a callback into a plain bool by draining the main-thread queue on the calling thread until the
 * load completes or the time runs out.
 */
#include "GameTestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/storage/FileStorage.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/assets/AnimalData.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/core/AppClock.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/view/touchElements/TouchController.h"

namespace game::support {


// The body of a destructor runs before the base class's destructor, so the flush comes while the
// base still holds the folder.
TempFolder::~TempFolder() { FileProcessor::flush(); }

void resetServices(const std::filesystem::path& storage) {
  GameGlobs::reset();
  AnimalData::reset();
  TextProcessor::reset();
  TimeProcessor::reset();
  RandomSource::reset();
  AppClock::reset();
  SoundProcessor::reset();
  ServerProcessor::reset();
  TouchController::reset();
  AppRatingController::reset();
  GameConfig::init(std::make_shared<PreloaderLogo>("http://127.0.0.1:9/"));
  GameConfig::setDeviceLanguage("en");
  FileProcessor::setStorage(std::make_shared<engine::FileStorage>(storage.string()));
}

bool loadAndWait(engine::AssetStore& store) {
  bool done = false;
  store.loadQueue([&] { done = true; });
  // A cap of real time that a busy machine (the sanitizer build under a parallel run) stays within.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    engine::MainThreadQueue::drain();
    // Tested again because drain() may just have run the callback; a finished load then returns
    // without another pause.
    if (!done) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return done;
}

std::filesystem::path installedDirectory() { return PELLOWIN_APP_DIR; }

}  // namespace game::support

#include "game/view/core/AppBuilder.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Utils.h"

namespace game {
namespace {
struct State {
  std::shared_ptr<engine::AssetStore> manager;
  std::shared_ptr<engine::AssetStore> screenAssets;
  std::shared_ptr<engine::AssetStore> preloaderManager;
  std::shared_ptr<engine::AssetStore> soundsAssets;
  std::shared_ptr<engine::AssetStore> voiceAssets;
  std::filesystem::path appDir;
  std::filesystem::path appStoragePath;
  bool isTraceActive = false;
};
State& s() {
  static State state;
  return state;
}
float storeScale() { return static_cast<float>(GameGlobs::scale()); }
std::string logoFile() {
  // The folder path ends in a slash already; the store reads the double slash as one.
  return GameConfig::getAssetsPathToDirectory(GameConfig::LOGO_PATH) + "/logo_" + TextProcessor::currentLang() +
         ".png";
}
}  // namespace

void AppBuilder::setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory) {
  s().appDir = std::move(appDirectory);
  s().appStoragePath = std::move(storageDirectory);
}
const std::filesystem::path& AppBuilder::appDirectory() { return s().appDir; }
const std::filesystem::path& AppBuilder::appStoragePath() { return s().appStoragePath; }

void AppBuilder::traceLine(const std::string& text) {
  if (s().isTraceActive) engine::trace("[ AppBuilder ] : " + text);
}

std::shared_ptr<engine::AssetStore> AppBuilder::assetManager() {
  s().manager = std::make_shared<engine::AssetStore>(storeScale(), s().appDir);
  s().manager->enqueue(GameConfig::DATA_PATH);
  s().manager->enqueue(GameConfig::getAssetsPathToDirectory(GameConfig::BASE_PATH));
  s().screenAssets = std::make_shared<engine::AssetStore>(storeScale(), s().appDir);
  return s().manager;
}

std::shared_ptr<engine::AssetStore> AppBuilder::preloaderAssets() {
  s().preloaderManager = std::make_shared<engine::AssetStore>(storeScale(), s().appDir);
  s().preloaderManager->enqueue(GameConfig::getAssetsPathToDirectory(GameConfig::PRELOADER_PATH));
  s().preloaderManager->enqueue(logoFile());
  return s().preloaderManager;
}

void AppBuilder::releasePreloaderAssets() {
  if (s().preloaderManager) s().preloaderManager->dispose();
  s().preloaderManager.reset();
}

std::shared_ptr<engine::AssetStore> AppBuilder::soundsAssets() {
  s().soundsAssets = std::make_shared<engine::AssetStore>(storeScale(), s().appDir);
  s().soundsAssets->enqueue(GameConfig::BASE_SOUNDS_PATH);
  // Sounds are looked up by name in the base sounds and then in the current language's voices.
  s().voiceAssets = std::make_shared<engine::AssetStore>(1.0f, s().appStoragePath);
  s().soundsAssets->enqueue(s().voiceAssets, GameConst::VOICE_ASSETS);
  s().soundsAssets->loadQueue([] { traceLine(" BASE SOUNDS LOADED "); },
                              [](const std::string&, const std::string&) { traceLine(" ERROR BASE SOUNDS NOT LOAD"); });
  return s().soundsAssets;
}

const std::shared_ptr<engine::AssetStore>& AppBuilder::voiceAssets() { return s().voiceAssets; }

void AppBuilder::loadScreenAssets(const Value& params) {
  if (!s().manager || !s().screenAssets) {
    engine::trace("[ AppBuilder ] : loadScreenAssets before the main store exists");
    return;
  }
  const std::string pathName = Utils::getStringPropertyFromObject(params, "pathName", "");
  const Value singles = Utils::getArrayPropertyFromObject(params, "enqueueSingleList", Value::array());
  const Value callback = params.get("callback");

  // The previous screen's assets go before anything new loads.
  s().screenAssets->purge();
  if (!pathName.empty()) s().screenAssets->enqueue(pathName);
  for (std::size_t i = 0; i < singles.size(); ++i) s().screenAssets->enqueue(singles.at(i).toString());
  s().manager->enqueue(s().screenAssets, GameConst::SCREEN_ASSETS);
  s().manager->loadQueue(
      [callback] {
        callback.call();
        traceLine(" SCREEN ASSETS LOADED ");
      },
      // A failed item is traced and simply not found later; the completion still comes.
      [](const std::string& item, const std::string& message) {
        engine::trace("[ AppBuilder ] : cannot load \"" + item + "\": " + message);
      });
}

void AppBuilder::reset() { s() = State{}; }

}  // namespace game

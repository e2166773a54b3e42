#include "game/view/core/AppAssetStores.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpFetcher.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"

namespace game {
namespace {
bool isTraceActive = false;  // no setter: switched on by hand while debugging
float storeScale() { return static_cast<float>(GameGlobs::scale()); }
std::string logoFile() {
  // The folder path ends in a slash already; the store reads the double slash as one.
  return GameConfig::getAssetsPathToDirectory(GameConfig::LOGO_PATH) + "/logo_" + TextProcessor::currentLang() +
         ".png";
}
}  // namespace

void AppAssetStores::traceLine(const std::string& text) {
  if (isTraceActive) engine::trace("[ AppBuilder ] : " + text);
}

void AppAssetStores::setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory) {
  m_appDir = std::move(appDirectory);
  m_appStoragePath = std::move(storageDirectory);
}

std::shared_ptr<engine::AssetStore> AppAssetStores::makeMainStore() {
  m_manager = std::make_shared<engine::AssetStore>(storeScale(), m_appDir);
  m_manager->enqueue(GameConfig::DATA_PATH);
  m_manager->enqueue(GameConfig::getAssetsPathToDirectory(GameConfig::BASE_PATH));
  // The versions object is the main store's one remote item.
  m_manager->setRemoteFetcher(
      std::make_shared<engine::HttpFetcher>(ServerProcessor::httpClient(), ServerProcessor::versionsOptions()));
  m_screenAssets = std::make_shared<engine::AssetStore>(storeScale(), m_appDir);
  return m_manager;
}

std::shared_ptr<engine::AssetStore> AppAssetStores::makePreloaderStore() {
  m_preloaderManager = std::make_shared<engine::AssetStore>(storeScale(), m_appDir);
  m_preloaderManager->enqueue(GameConfig::getAssetsPathToDirectory(GameConfig::PRELOADER_PATH));
  m_preloaderManager->enqueue(logoFile());
  return m_preloaderManager;
}

void AppAssetStores::releasePreloaderStore() {
  if (m_preloaderManager) m_preloaderManager->dispose();
  m_preloaderManager.reset();
}

std::shared_ptr<engine::AssetStore> AppAssetStores::makeSoundStore() {
  m_soundsAssets = std::make_shared<engine::AssetStore>(storeScale(), m_appDir);
  m_soundsAssets->enqueue(GameConfig::BASE_SOUNDS_PATH);
  // Sounds are looked up by name in the base sounds and then in the current language's voices.
  m_voiceAssets = std::make_shared<engine::AssetStore>(1.0f, m_appStoragePath);
  m_soundsAssets->enqueue(m_voiceAssets, GameConst::VOICE_ASSETS);
  // Without a device nobody hears the samples: the sounds keep only their lengths, so they
  // are still found and end on time. The device may still be opening: the sounds then start
  // loading once it has, and the first screen does not wait for it.
  auto load = [sounds = std::weak_ptr(m_soundsAssets), voices = std::weak_ptr(m_voiceAssets)](bool heard) {
    const auto soundStore = sounds.lock();
    if (!soundStore) return;
    soundStore->setDecodesSoundSamples(heard);
    if (const auto voiceStore = voices.lock()) voiceStore->setDecodesSoundSamples(heard);
    soundStore->loadQueue([] { traceLine(" BASE SOUNDS LOADED "); },
                          [](const std::string&, const std::string&) { traceLine(" ERROR BASE SOUNDS NOT LOAD"); });
  };
  if (engine::Mixer* mixer = SoundProcessor::mixer())
    mixer->whenHeardIsKnown(std::move(load));
  else
    load(true);
  return m_soundsAssets;
}

void AppAssetStores::loadScreenAssets(const std::string& pathName, const std::vector<std::string>& singleFiles,
                                      std::function<void()> loaded) {
  if (!m_manager || !m_screenAssets) {
    engine::trace("[ AppBuilder ] : loadScreenAssets before the main store exists");
    return;
  }
  // The previous screen's assets go before anything new loads.
  m_screenAssets->purge();
  if (!pathName.empty()) m_screenAssets->enqueue(pathName);
  for (const std::string& file : singleFiles) m_screenAssets->enqueue(file);
  m_manager->enqueue(m_screenAssets, GameConst::SCREEN_ASSETS);
  m_manager->loadQueue(
      [loaded = std::move(loaded)] {
        if (loaded) loaded();
        traceLine(" SCREEN ASSETS LOADED ");
      },
      // A failed item is traced and simply not found later; the completion still comes.
      [](const std::string& item, const std::string& message) {
        engine::trace("[ AppBuilder ] : cannot load \"" + item + "\": " + message);
      });
}

}  // namespace game

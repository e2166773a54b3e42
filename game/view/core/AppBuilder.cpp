#include "game/view/core/AppBuilder.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpFetcher.h"
#include "engine/storage/FileStorage.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/VersionsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/tools/VoiceSoundRules.h"
#include "game/tools/ZipLoader.h"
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
  bool isVoiceSoundsUpdateNeeded = false;
  std::map<std::string, std::unique_ptr<ZipLoader>> downloads;  // by language, while they run
  // By language: the server's versions, recorded in the local copy once that language's new
  // archive is in place.
  std::map<std::string, nlohmann::json> versionsAwaitingArchive;
  // Languages whose folder did not load as one whole set in this run: incomplete until a
  // download replaces it.
  std::set<std::string> unloadableFolders;
  unsigned voiceLoads = 0;  // counts the load steps and drops, so that only the latest acts
  std::shared_ptr<char> alive = std::make_shared<char>(0);       // replaced by reset
};
State& s() {
  static State state;
  return state;
}
constexpr auto VOICE_SOUNDS = static_cast<std::size_t>(GameConfig::VOICE_SOUNDS_AMOUNTS);
float storeScale() { return static_cast<float>(GameGlobs::scale()); }
// Adds to local the entries of the server that it lacks, all but heldBack's; whether any.
bool addMissingEntries(nlohmann::json& local, const nlohmann::json& server, const std::string& heldBack) {
  bool added = false;
  for (const auto& [key, mark] : server.items()) {
    if (key == heldBack || VersionsDataController::isPresent(local, key)) continue;
    local[key] = mark;
    added = true;
  }
  return added;
}
// Whether every entry of the folder is named as a voice sound (a sub-folder or a picture is not).
bool holdsOnlyVoiceSoundNames(const std::string& folder) {
  const auto& storage = FileProcessor::storage();
  if (!storage) return false;
  const std::vector<std::string> names = storage->list(folder);
  return std::none_of(names.begin(), names.end(),
                      [](const std::string& name) { return VoiceSoundRules::nameRefusal(name).has_value(); });
}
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
  // The versions object is the main store's one remote item.
  s().manager->setRemoteFetcher(
      std::make_shared<engine::HttpFetcher>(ServerProcessor::httpClient(), ServerProcessor::versionsOptions()));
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
  // Without a device nobody hears the samples: the sounds keep only their lengths, so they
  // are still found and end on time. The device may still be opening: the sounds then start
  // loading once it has, and the first screen does not wait for it.
  auto load = [sounds = std::weak_ptr(s().soundsAssets), voices = std::weak_ptr(s().voiceAssets)](bool heard) {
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

std::string AppBuilder::voiceFolder(const std::string& lang) {
  return GameConfig::localizationSoundsPath() + "/" + lang;
}

std::string AppBuilder::voiceSoundsForLangState(const std::string& lang) {
  const std::optional<nlohmann::json> local = VersionsDataController::localVersions();
  if (!local) {
    // At a first launch the server's versions wait in memory for the current language's
    // archive: they answer meanwhile, so that no second check starts during the download.
    if (!s().versionsAwaitingArchive.empty()) {
      const nlohmann::json& server = s().versionsAwaitingArchive.begin()->second;
      return VersionsDataController::isPresent(server, lang) ? GameConst::ENABLED : GameConst::DISABLED;
    }
    checkVersions();
    s().isVoiceSoundsUpdateNeeded = true;
    return GameConst::UNDEFINED;
  }
  return VersionsDataController::isPresent(*local, lang) ? GameConst::ENABLED : GameConst::DISABLED;
}

void AppBuilder::checkVersions() {
  ServerProcessor::isConnection([alive = std::weak_ptr<char>(s().alive)](bool online) {
    if (alive.expired() || !online) return;
    if (!s().manager) {
      engine::trace("[ AppBuilder ] : no main store to fetch the versions into");
      return;
    }
    // The completion always comes; an error for the versions item means this fetch brought none,
    // whatever an earlier fetch left in the store.
    auto failed = std::make_shared<bool>(false);
    const std::string url = GameConfig::versionControl();
    s().manager->enqueue(url);
    s().manager->loadQueue(
        [alive, failed] {
          if (!alive.expired()) onVersionsLoaded(*failed);
        },
        [failed, url](const std::string& item, const std::string&) {
          if (item == url) *failed = true;
        });
  });
}

void AppBuilder::onVersionsLoaded(bool fetchFailed) {
  const std::string lang = TextProcessor::currentLang();
  const std::shared_ptr<nlohmann::json> fetched = s().manager ? s().manager->getObject("versions") : nullptr;
  if (fetchFailed || !fetched || !VersionsDataController::isVersionsObject(*fetched)) {
    engine::trace("[ AppBuilder ] : the server gave no versions object");
    return;
  }
  const nlohmann::json& server = *fetched;
  std::optional<nlohmann::json> local = VersionsDataController::localVersions();
  const nlohmann::json serverEntry = VersionsDataController::entry(server, lang);
  const bool isNewVersion =
      !local || !VersionsDataController::isSameVersion(VersionsDataController::entry(*local, lang), serverEntry);
  // A language the server does not list has no archive of its own: its prompts stay off.
  const bool downloads = isNewVersion && VersionsDataController::isPresent(server, lang);
  if (downloads) {
    // Its mark is recorded once its archive is in place (onArchiveInPlace): after a refused or
    // failed download the old mark stays, and the next retry downloads again.
    s().versionsAwaitingArchive[lang] = server;
    getLocalizationSounds(lang, true);
  }
  if (!local) {
    if (!downloads) VersionsDataController::saveLocalVersions(server);
    return;
  }
  bool changed = false;
  if (isNewVersion && !downloads) {
    if (serverEntry.is_null()) local->erase(lang);
    else (*local)[lang] = serverEntry;
    changed = true;
  }
  changed = addMissingEntries(*local, server, downloads ? lang : "") || changed;
  if (changed) VersionsDataController::saveLocalVersions(*local);
}

void AppBuilder::onArchiveInPlace(const std::string& lang) {
  s().unloadableFolders.erase(lang);
  auto awaiting = s().versionsAwaitingArchive.extract(lang);
  if (awaiting.empty()) return;
  const nlohmann::json& server = awaiting.mapped();
  std::optional<nlohmann::json> local = VersionsDataController::localVersions();
  if (!local) {
    VersionsDataController::saveLocalVersions(server);
    return;
  }
  (*local)[lang] = VersionsDataController::entry(server, lang);
  addMissingEntries(*local, server, "");
  VersionsDataController::saveLocalVersions(*local);
}

void AppBuilder::getLocalizationSounds(const std::string& lang, bool isNewVersion) {
  const std::string folder = voiceFolder(lang);
  const auto& storage = FileProcessor::storage();
  const bool complete = storage && storage->isDirectory(folder) &&
                        storage->list(folder).size() == VOICE_SOUNDS && !s().unloadableFolders.count(lang);
  if (isNewVersion || !complete) loadVoiceSoundsFromServer(lang);
  else loadVoiceSoundsToAssets();
}

bool AppBuilder::isLocalizationSoundsInLocalStorage(const std::string& lang) {
  return FileProcessor::isFileExisted(voiceFolder(lang));
}

void AppBuilder::loadVoiceSoundsFromServer(const std::string& lang) {
  traceLine("LOAD SOUNDS FROM SERVER : " + lang);
  // A second request while this language downloads shares the running download's end.
  if (s().downloads.count(lang)) return;
  auto& loader = s().downloads[lang];
  loader = std::make_unique<ZipLoader>();
  loader->load({GameConfig::getLocalizationSoundsPath(lang), voiceFolder(lang) + "/",
                [lang, alive = std::weak_ptr<char>(s().alive)](bool archiveInPlace) {
                  if (alive.expired()) return;
                  // The loader is on the stack: it goes at the next drain.
                  auto done = s().downloads.extract(lang);
                  if (!done.empty())
                    engine::MainThreadQueue::post([finished = std::shared_ptr<ZipLoader>(std::move(done.mapped()))] {});
                  if (archiveInPlace) onArchiveInPlace(lang);
                  // A new version whose archive did not arrive is downloaded again at the next retry.
                  else if (s().versionsAwaitingArchive.count(lang)) s().isVoiceSoundsUpdateNeeded = true;
                  loadVoiceSoundsToAssets();
                }});
}

void AppBuilder::loadVoiceSoundsToAssets() {
  const std::string lang = TextProcessor::currentLang();
  const std::string folder = voiceFolder(lang);
  if (!isLocalizationSoundsInLocalStorage(lang) || !s().voiceAssets || !s().soundsAssets) {
    traceLine("ERROR SERVER LOADING VOICE SOUNDS : " + lang);
    s().isVoiceSoundsUpdateNeeded = true;
    return;
  }
  s().voiceAssets->purge();
  s().voiceAssets->enqueue(folder);
  s().soundsAssets->enqueue(s().voiceAssets, GameConst::VOICE_ASSETS);
  const unsigned load = ++s().voiceLoads;
  if (!s().unloadableFolders.count(lang) && holdsOnlyVoiceSoundNames(folder) &&
      s().voiceAssets->numQueuedAssets() == VOICE_SOUNDS) {
    s().soundsAssets->loadQueue(
        [lang, load, alive = std::weak_ptr<char>(s().alive)] {
          // A later load step or a drop of the set has taken the voice store over.
          if (alive.expired() || load != s().voiceLoads) return;
          // Prompts come on only for a whole set: a sound that did not load is missing from it.
          if (s().voiceAssets->getSoundNames().size() != VOICE_SOUNDS) {
            onVoiceFolderIncomplete(lang);
            return;
          }
          GameGlobs::setIsVoiceHelpsEnabled(true);
          traceLine("SOUNDS LOAD TO ASSET MANAGER: " + lang);
        },
        [lang](const std::string&, const std::string&) { traceLine("LOAD SOUNDS TO LOCAL ERROR : " + lang); });
    return;
  }
  onVoiceFolderIncomplete(lang);
}

void AppBuilder::onVoiceFolderIncomplete(const std::string& lang) {
  s().unloadableFolders.insert(lang);
  GameGlobs::setIsVoiceHelpsEnabled(false);
  removeVoiceAssets();
  s().isVoiceSoundsUpdateNeeded = true;
  traceLine("INCORRECT VOICE SOUNDS RELOAD : " + lang);
}

void AppBuilder::removeVoiceAssets() {
  ++s().voiceLoads;  // a load still running no longer switches prompts on
  if (s().soundsAssets) s().soundsAssets->removeStore(GameConst::VOICE_ASSETS, true);
}

void AppBuilder::updateVoiceSounds() {
  if (!s().isVoiceSoundsUpdateNeeded) return;
  s().isVoiceSoundsUpdateNeeded = false;
  const std::string lang = TextProcessor::currentLang();
  // A new version whose archive has not arrived yet is downloaded again.
  if (voiceSoundsForLangState(lang) == GameConst::ENABLED)
    getLocalizationSounds(lang, s().versionsAwaitingArchive.count(lang) > 0);
}

void AppBuilder::isVoiceSoundsUpdateNeeded(bool value) { s().isVoiceSoundsUpdateNeeded = value; }
bool AppBuilder::isVoiceSoundsUpdatePending() { return s().isVoiceSoundsUpdateNeeded; }
bool AppBuilder::isDownloadRunning(const std::string& lang) { return s().downloads.count(lang) > 0; }

void AppBuilder::reset() {
  ZipLoader::waitIdle();  // no unpack outlives the storage a test is about to remove
  s() = State{};
}

}  // namespace game

#include "game/view/core/VoicePrompts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/VersionsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/tools/VoiceSoundRules.h"
#include "game/tools/ZipLoader.h"
#include "game/view/core/AppAssetStores.h"

namespace game {
namespace {
constexpr auto VOICE_SOUNDS = static_cast<std::size_t>(GameConfig::VOICE_SOUNDS_AMOUNTS);
void traceLine(const std::string& text) { AppAssetStores::traceLine(text); }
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
}  // namespace

VoicePrompts::VoicePrompts(AppAssetStores& stores) : m_stores(stores) {}
VoicePrompts::~VoicePrompts() = default;

std::string VoicePrompts::voiceFolder(const std::string& lang) {
  return GameConfig::localizationSoundsPath() + "/" + lang;
}

bool VoicePrompts::isLocalizationSoundsInLocalStorage(const std::string& lang) {
  return FileProcessor::isFileExisted(voiceFolder(lang));
}

VoicePromptState VoicePrompts::voiceSoundsForLangState(const std::string& lang) {
  const std::optional<nlohmann::json> local = VersionsDataController::localVersions();
  if (!local) {
    // At a first launch the server's versions wait in memory for the current language's
    // archive: they answer meanwhile, so that no second check starts during the download.
    if (!m_versionsAwaitingArchive.empty()) {
      const nlohmann::json& server = m_versionsAwaitingArchive.begin()->second;
      return VersionsDataController::isPresent(server, lang) ? VoicePromptState::Enabled : VoicePromptState::Disabled;
    }
    checkVersions();
    m_isVoiceSoundsUpdateNeeded = true;
    return VoicePromptState::Undefined;
  }
  return VersionsDataController::isPresent(*local, lang) ? VoicePromptState::Enabled : VoicePromptState::Disabled;
}

void VoicePrompts::checkVersions() {
  ServerProcessor::isConnection([this, alive = std::weak_ptr<char>(m_alive)](bool online) {
    if (alive.expired() || !online) return;
    const std::shared_ptr<engine::AssetStore>& manager = m_stores.mainStore();
    if (!manager) {
      engine::trace("[ AppBuilder ] : no main store to fetch the versions into");
      return;
    }
    // The completion always comes; an error for the versions item means this fetch brought none,
    // whatever an earlier fetch left in the store.
    auto failed = std::make_shared<bool>(false);
    const std::string url = GameConfig::versionControl();
    manager->enqueue(url);
    manager->loadQueue(
        [this, alive, failed] {
          if (!alive.expired()) onVersionsLoaded(*failed);
        },
        [failed, url](const std::string& item, const std::string&) {
          if (item == url) *failed = true;
        });
  });
}

void VoicePrompts::onVersionsLoaded(bool fetchFailed) {
  const std::string lang = TextProcessor::currentLang();
  const std::shared_ptr<engine::AssetStore>& manager = m_stores.mainStore();
  const std::shared_ptr<nlohmann::json> fetched = manager ? manager->getObject("versions") : nullptr;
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
    m_versionsAwaitingArchive[lang] = server;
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

void VoicePrompts::onArchiveInPlace(const std::string& lang) {
  m_unloadableFolders.erase(lang);
  auto awaiting = m_versionsAwaitingArchive.extract(lang);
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

void VoicePrompts::getLocalizationSounds(const std::string& lang, bool isNewVersion) {
  const std::string folder = voiceFolder(lang);
  const auto& storage = FileProcessor::storage();
  const bool complete = storage && storage->isDirectory(folder) &&
                        storage->list(folder).size() == VOICE_SOUNDS && !m_unloadableFolders.count(lang);
  if (isNewVersion || !complete) loadVoiceSoundsFromServer(lang);
  else loadVoiceSoundsToAssets();
}

void VoicePrompts::loadVoiceSoundsFromServer(const std::string& lang) {
  traceLine("LOAD SOUNDS FROM SERVER : " + lang);
  // A second request while this language downloads shares the running download's end.
  if (m_downloads.count(lang)) return;
  auto& loader = m_downloads[lang];
  loader = std::make_unique<ZipLoader>();
  loader->load({GameConfig::getLocalizationSoundsPath(lang), voiceFolder(lang) + "/",
                [this, lang, alive = std::weak_ptr<char>(m_alive)](bool archiveInPlace) {
                  if (alive.expired()) return;
                  // The loader is on the stack: it goes at the next drain.
                  auto done = m_downloads.extract(lang);
                  if (!done.empty())
                    engine::MainThreadQueue::post([finished = std::shared_ptr<ZipLoader>(std::move(done.mapped()))] {});
                  if (archiveInPlace) onArchiveInPlace(lang);
                  // A new version whose archive did not arrive is downloaded again at the next retry.
                  else if (m_versionsAwaitingArchive.count(lang)) m_isVoiceSoundsUpdateNeeded = true;
                  loadVoiceSoundsToAssets();
                }});
}

void VoicePrompts::loadVoiceSoundsToAssets() {
  const std::string lang = TextProcessor::currentLang();
  const std::string folder = voiceFolder(lang);
  const std::shared_ptr<engine::AssetStore>& voices = m_stores.voiceStore();
  const std::shared_ptr<engine::AssetStore>& sounds = m_stores.soundStore();
  if (!isLocalizationSoundsInLocalStorage(lang) || !voices || !sounds) {
    traceLine("ERROR SERVER LOADING VOICE SOUNDS : " + lang);
    m_isVoiceSoundsUpdateNeeded = true;
    return;
  }
  voices->purge();
  voices->enqueue(folder);
  sounds->enqueue(voices, GameConst::VOICE_ASSETS);
  const unsigned load = ++m_voiceLoads;
  if (!m_unloadableFolders.count(lang) && holdsOnlyVoiceSoundNames(folder) &&
      voices->numQueuedAssets() == VOICE_SOUNDS) {
    sounds->loadQueue(
        [this, lang, load, alive = std::weak_ptr<char>(m_alive)] {
          // A later load step or a drop of the set has taken the voice store over.
          if (!alive.expired() && load == m_voiceLoads) onVoiceSetLoaded(lang);
        },
        [lang](const std::string&, const std::string&) { traceLine("LOAD SOUNDS TO LOCAL ERROR : " + lang); });
    return;
  }
  onVoiceFolderIncomplete(lang);
}

void VoicePrompts::onVoiceSetLoaded(const std::string& lang) {
  // Prompts come on only for a whole set: a sound that did not load is missing from it.
  if (m_stores.voiceStore()->getSoundNames().size() != VOICE_SOUNDS) {
    onVoiceFolderIncomplete(lang);
    return;
  }
  GameGlobs::setIsVoiceHelpsEnabled(true);
  traceLine("SOUNDS LOAD TO ASSET MANAGER: " + lang);
}

void VoicePrompts::onVoiceFolderIncomplete(const std::string& lang) {
  m_unloadableFolders.insert(lang);
  GameGlobs::setIsVoiceHelpsEnabled(false);
  removeVoiceAssets();
  m_isVoiceSoundsUpdateNeeded = true;
  traceLine("INCORRECT VOICE SOUNDS RELOAD : " + lang);
}

void VoicePrompts::removeVoiceAssets() {
  ++m_voiceLoads;  // a load still running no longer switches prompts on
  if (const auto& sounds = m_stores.soundStore()) sounds->removeStore(GameConst::VOICE_ASSETS, true);
}

void VoicePrompts::updateVoiceSounds() {
  if (!m_isVoiceSoundsUpdateNeeded) return;
  m_isVoiceSoundsUpdateNeeded = false;
  const std::string lang = TextProcessor::currentLang();
  // A new version whose archive has not arrived yet is downloaded again.
  if (voiceSoundsForLangState(lang) == VoicePromptState::Enabled)
    getLocalizationSounds(lang, m_versionsAwaitingArchive.count(lang) > 0);
}

}  // namespace game

#pragma once
// The voice prompts: per language the server lists a version, and offers one archive of
// VOICE_SOUNDS_AMOUNTS sounds that is unpacked into "localizationSounds/<code>" in private
// storage and loaded into the voice store (AppAssetStores), nested in the sound store, so that
// voice sounds are found by name like the base sounds. Every operation returns at once;
// answers come on the main thread at a later frame. A failed attempt leaves the update-needed
// flag set, and the transition overlay's next updateVoiceSounds tries again.
// Prompts come on only for a whole set: a folder that holds anything but voice sounds, or
// whose sounds do not all load, counts as incomplete and is downloaded again at the next retry.
// A new version's mark reaches the local versions copy only once its archive is in place;
// until then each retry downloads it again.
// Only one download per language runs at a time: a request while one runs shares its end.
// Nothing answers once the object is gone.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/core/VoicePromptState.h"

namespace game {

class AppAssetStores;
class ZipLoader;

class VoicePrompts {
 public:
  // The stores outlive this object: the versions are fetched into the main store, the voice
  // set is loaded into the voice store.
  explicit VoicePrompts(AppAssetStores& stores);
  ~VoicePrompts();
  VoicePrompts(const VoicePrompts&) = delete;
  VoicePrompts& operator=(const VoicePrompts&) = delete;

  // "enabled" (the local versions copy lists lang), "disabled" (it does not), or
  // "undefined" (no readable copy: a version check starts and the update-needed flag is set).
  // Before the first copy is saved, the server's versions that wait for an archive answer.
  VoicePromptState voiceSoundsForLangState(const std::string& lang);
  // Probe, then fetch the server's versions into the main store and merge them into the
  // local copy; downloads the current language when its version is new.
  void checkVersions();
  // Downloads first when forced or when the folder is missing or incomplete, then loads the
  // current language's folder into the voice store.
  void getLocalizationSounds(const std::string& lang, bool isNewVersion);
  // No voice sound is found until a load completes again; the voice store stays for reuse.
  void removeVoiceAssets();
  // The retry of a pending update.
  void updateVoiceSounds();
  void setUpdateNeeded(bool value) { m_isVoiceSoundsUpdateNeeded = value; }
  bool isUpdatePending() const { return m_isVoiceSoundsUpdateNeeded; }
  bool isDownloadRunning(const std::string& lang) const { return m_downloads.count(lang) > 0; }

  // "localizationSounds/<lang>", relative to private storage.
  static std::string voiceFolder(const std::string& lang);
  static bool isLocalizationSoundsInLocalStorage(const std::string& lang);  // the folder exists

 private:
  void onVersionsLoaded(bool fetchFailed);
  // Records the versions that waited for lang's archive, and lang's folder is whole again.
  void onArchiveInPlace(const std::string& lang);
  void loadVoiceSoundsFromServer(const std::string& lang);
  void loadVoiceSoundsToAssets();
  // The latest load step's queue has loaded: prompts on when every sound of the set came.
  void onVoiceSetLoaded(const std::string& lang);
  // Prompts off, the set dropped, and a download at the next retry.
  void onVoiceFolderIncomplete(const std::string& lang);

  AppAssetStores& m_stores;
  bool m_isVoiceSoundsUpdateNeeded = false;
  std::map<std::string, std::unique_ptr<ZipLoader>> m_downloads;  // by language, while they run
  // By language: the server's versions, recorded in the local copy once that language's new
  // archive is in place.
  std::map<std::string, nlohmann::json> m_versionsAwaitingArchive;
  // Languages whose folder did not load as one whole set in this run: incomplete until a
  // download replaces it.
  std::set<std::string> m_unloadableFolders;
  unsigned m_voiceLoads = 0;  // counts the load steps and drops, so that only the latest acts
  std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace game

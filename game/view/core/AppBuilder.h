#pragma once
// Owns every asset store of the app: the main store (data files and the base set, for the
// whole run), the per-screen store nested in it as "screenAssets" (only the current
// screen's own assets), the preloader store, and the sound store with the voice store.
//
// Voice prompts: per language the server lists a version, and offers one archive of
// VOICE_SOUNDS_AMOUNTS sounds that is unpacked into "localizationSounds/<code>" in private
// storage and loaded into the voice store, nested in the sound store as "voiceAssets", so
// that voice sounds are found by name like the base sounds. Every operation returns at once;
// answers come on the main thread at a later frame. A failed attempt leaves the
// update-needed flag set, and the transition overlay's next updateVoiceSounds tries again.
// Prompts come on only for a whole set: a folder that holds anything but voice sounds, or
// whose sounds do not all load, counts as incomplete and is downloaded again at the next retry.
// A new version's mark reaches the local versions copy only once its archive is in place;
// until then each retry downloads it again.
// Only one download per language runs at a time: a request while one runs shares its end.
#include <filesystem>
#include <memory>
#include <string>

#include "game/utils/Value.h"

namespace engine {
class AssetStore;
}

namespace game {

class AppBuilder {
 public:
  // The installed (read-only) directory and the private storage directory.
  static void setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory);
  static const std::filesystem::path& appDirectory();
  static const std::filesystem::path& appStoragePath();

  // A new main store with "assets/data" and the base set queued, not loaded; a new empty
  // per-screen store.
  static std::shared_ptr<engine::AssetStore> assetManager();
  // A new preloader store with the preloader folder and the current language's logo queued.
  static std::shared_ptr<engine::AssetStore> preloaderAssets();
  // Lets the preloader store go once the first loading screen is gone.
  static void releasePreloaderAssets();
  // A new sound store loading "assets/baseSounds" at once, and a new empty voice store.
  static std::shared_ptr<engine::AssetStore> soundsAssets();
  static const std::shared_ptr<engine::AssetStore>& voiceAssets();

  // {pathName, callback, enqueueSingleList}: releases the previous screen's assets, then
  // loads this screen's into the per-screen store; callback on completion.
  static void loadScreenAssets(const Value& params);

  // "enabled" (the local versions copy lists lang), "disabled" (it does not), or
  // "undefined" (no readable copy: a version check starts and the update-needed flag is set).
  // Before the first copy is saved, the server's versions that wait for an archive answer.
  static std::string voiceSoundsForLangState(const std::string& lang);
  // Probe, then fetch the server's versions into the main store and merge them into the
  // local copy; downloads the current language when its version is new.
  static void checkVersions();
  // Downloads first when forced or when the folder is missing or incomplete, then loads the
  // current language's folder into the voice store.
  static void getLocalizationSounds(const std::string& lang, bool isNewVersion = false);
  static bool isLocalizationSoundsInLocalStorage(const std::string& lang);  // the folder exists
  // No voice sound is found until a load completes again; the voice store stays for reuse.
  static void removeVoiceAssets();
  // The retry of a pending update (the transition overlay calls it at every show).
  static void updateVoiceSounds();
  static void isVoiceSoundsUpdateNeeded(bool value);
  static bool isVoiceSoundsUpdatePending();  // tests
  static bool isDownloadRunning(const std::string& lang);
  // "localizationSounds/<lang>", relative to private storage.
  static std::string voiceFolder(const std::string& lang);

  static void reset();  // tests

 private:
  static void traceLine(const std::string& text);
  static void onVersionsLoaded(bool fetchFailed);
  // Records the versions that waited for lang's archive, and lang's folder is whole again.
  static void onArchiveInPlace(const std::string& lang);
  static void loadVoiceSoundsFromServer(const std::string& lang);
  static void loadVoiceSoundsToAssets();
  // Prompts off, the set dropped, and a download at the next retry.
  static void onVoiceFolderIncomplete(const std::string& lang);
};

}  // namespace game

#pragma once
// The app's builder: the operations by which the start-up, the screens and the transition
// overlay reach the asset stores (AppAssetStores: which store holds what, and a screen's own
// assets) and the voice prompts (VoicePrompts: version check, download, unpack, load, retry).
// It holds one of each and hands every call over; reset makes both anew.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/VoicePromptState.h"

namespace engine {
class AssetStore;
}

namespace game {

class AppBuilder {
 public:
  // The installed (read-only) directory and the private storage directory.
  static void setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory);
  static const std::filesystem::path& appDirectory();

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

  // What a screen asks to have loaded before it builds.
  struct ScreenAssets {
    std::string pathName;                        // its folder (or one file)
    std::vector<std::string> enqueueSingleList;  // single files beside it
    std::function<void()> callback;              // on completion, even when an item failed
  };
  // Releases the previous screen's assets, then loads this screen's into the per-screen store.
  static void loadScreenAssets(ScreenAssets request);

  // "enabled", "disabled" or "undefined" (a version check has started and a retry is pending).
  static VoicePromptState voiceSoundsForLangState(const std::string& lang);
  // The version check that the state query starts while no local versions copy exists.
  static void checkVersions();
  // Downloads first when forced or when the folder is missing or incomplete, then loads the
  // current language's folder into the voice store.
  static void getLocalizationSounds(const std::string& lang, bool isNewVersion = false);
  static bool isLocalizationSoundsInLocalStorage(const std::string& lang);  // the folder exists
  // Drops the voice set: no voice sound is found until a load completes again.
  static void removeVoiceAssets();
  // The retry of a pending update (the transition overlay calls it at every show).
  static void updateVoiceSounds();
  static void isVoiceSoundsUpdateNeeded(bool value);
  static bool isVoiceSoundsUpdatePending();  // tests
  static bool isDownloadRunning(const std::string& lang);
  // "localizationSounds/<lang>", relative to private storage.
  static std::string voiceFolder(const std::string& lang);

  static void reset();  // tests
};

}  // namespace game

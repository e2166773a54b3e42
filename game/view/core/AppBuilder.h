#pragma once
// Owns every asset store of the app: the main store (data files and the base set, for the
// whole run), the per-screen store nested in it as "screenAssets" (only the current
// screen's own assets), the preloader store, and the sound store with the voice store.
#include <filesystem>
#include <memory>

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

  static void reset();  // tests

 private:
  static void traceLine(const std::string& text);
};

}  // namespace game

#pragma once
// The app's asset stores: the main store (data files and the base set, for the whole run),
// the per-screen store nested in it as "screenAssets" (only the current screen's own assets),
// the preloader store (the first loading screen alone), and the sound store with the voice
// store nested in it as "voiceAssets", so that voice sounds are found by name like the base
// sounds. Every store but the voice store resolves against the installed directory and
// scales its textures by GameGlobs::scale; the voice store resolves against private storage.
//
// Each make call creates its stores anew and returns at once; loads answer on the main
// thread at a later frame. What the voice store holds is the voice prompts' business
// (VoicePrompts); this class only makes it and nests it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetStore;
}

namespace game {

class AppAssetStores {
 public:
  // The installed (read-only) directory and the private storage directory.
  void setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory);
  const std::filesystem::path& appDirectory() const { return m_appDir; }

  // A new main store with "assets/data" and the base set queued, not loaded, and a new empty
  // per-screen store.
  std::shared_ptr<engine::AssetStore> makeMainStore();
  // A new preloader store with the preloader folder and the current language's logo queued.
  std::shared_ptr<engine::AssetStore> makePreloaderStore();
  // Lets the preloader store go once the first loading screen is gone.
  void releasePreloaderStore();
  // A new sound store that loads "assets/baseSounds" as soon as the audio device's outcome is
  // known, and a new empty voice store nested in it.
  std::shared_ptr<engine::AssetStore> makeSoundStore();

  // Releases the previous screen's assets at once, then loads pathName (a folder or a file)
  // and the single files into the per-screen store. loaded comes with the completion, even
  // when some item failed (that item is traced and simply not found later).
  void loadScreenAssets(const std::string& pathName, const std::vector<std::string>& singleFiles,
                        std::function<void()> loaded);

  // Null until made.
  const std::shared_ptr<engine::AssetStore>& mainStore() const { return m_manager; }
  const std::shared_ptr<engine::AssetStore>& soundStore() const { return m_soundsAssets; }
  const std::shared_ptr<engine::AssetStore>& voiceStore() const { return m_voiceAssets; }

  // The builder's trace lines, "[ AppBuilder ] : " and the text, behind one switch (off).
  static void traceLine(const std::string& text);

 private:
  std::shared_ptr<engine::AssetStore> m_manager;
  std::shared_ptr<engine::AssetStore> m_screenAssets;
  std::shared_ptr<engine::AssetStore> m_preloaderManager;
  std::shared_ptr<engine::AssetStore> m_soundsAssets;
  std::shared_ptr<engine::AssetStore> m_voiceAssets;
  std::filesystem::path m_appDir;
  std::filesystem::path m_appStoragePath;
};

}  // namespace game

/*
 * Forwards the static calls to one shared pair of objects, the asset stores and the voice prompts,
 * built when a call first needs it. The prompts are constructed from the stores, so the two are
 * made and replaced together. setDirectories has to run before a store is made, because each store
 * takes its directory when it is constructed.
 */
#include "game/view/core/AppBuilder.h"

#include <optional>
#include <vector>

#include "game/tools/ZipLoader.h"
#include "game/view/core/AppAssetStores.h"
#include "game/view/core/VoicePrompts.h"

namespace game {
namespace {
struct Parts {
  AppAssetStores stores;
  VoicePrompts voicePrompts{stores};  // declared second: goes first, while the stores still stand
};
// Made anew in the same place by reset, so that what the getters handed out still names the
// builder's current stores.
std::optional<Parts>& parts() {
  // Starts filled, so the accessors below dereference it without a check. It is empty only inside
  // reset, between its last two steps.
  static std::optional<Parts> instance{std::in_place};
  return instance;
}
AppAssetStores& stores() { return parts()->stores; }
VoicePrompts& voicePrompts() { return parts()->voicePrompts; }
}  // namespace

void AppBuilder::setDirectories(std::filesystem::path appDirectory, std::filesystem::path storageDirectory) {
  stores().setDirectories(std::move(appDirectory), std::move(storageDirectory));
}
const std::filesystem::path& AppBuilder::appDirectory() { return stores().appDirectory(); }

std::shared_ptr<engine::AssetStore> AppBuilder::assetManager() { return stores().makeMainStore(); }
std::shared_ptr<engine::AssetStore> AppBuilder::preloaderAssets() { return stores().makePreloaderStore(); }
void AppBuilder::releasePreloaderAssets() { stores().releasePreloaderStore(); }
std::shared_ptr<engine::AssetStore> AppBuilder::soundsAssets() { return stores().makeSoundStore(); }
// Refers to the stores' own pointer: null until soundsAssets has run, and naming the new voice
// store after each later call.
const std::shared_ptr<engine::AssetStore>& AppBuilder::voiceAssets() { return stores().voiceStore(); }

// Only the callback is moved on, since it must last until the load answers at a later frame.
void AppBuilder::loadScreenAssets(ScreenAssets request) {
  stores().loadScreenAssets(request.pathName, request.enqueueSingleList, std::move(request.callback));
}

VoicePromptState AppBuilder::voiceSoundsForLangState(const std::string& lang) {
  return voicePrompts().voiceSoundsForLangState(lang);
}
void AppBuilder::checkVersions() { voicePrompts().checkVersions(); }
void AppBuilder::getLocalizationSounds(const std::string& lang, bool isNewVersion) {
  voicePrompts().getLocalizationSounds(lang, isNewVersion);
}
bool AppBuilder::isLocalizationSoundsInLocalStorage(const std::string& lang) {
  return VoicePrompts::isLocalizationSoundsInLocalStorage(lang);
}
void AppBuilder::removeVoiceAssets() { voicePrompts().removeVoiceAssets(); }
void AppBuilder::updateVoiceSounds() { voicePrompts().updateVoiceSounds(); }
void AppBuilder::isVoiceSoundsUpdateNeeded(bool value) { voicePrompts().setUpdateNeeded(value); }
bool AppBuilder::isVoiceSoundsUpdatePending() { return voicePrompts().isUpdatePending(); }
bool AppBuilder::isDownloadRunning(const std::string& lang) { return voicePrompts().isDownloadRunning(lang); }
std::string AppBuilder::voiceFolder(const std::string& lang) { return VoicePrompts::voiceFolder(lang); }

// The new pair has no stores and empty directories, so setDirectories must be called again before
// any store is made.
void AppBuilder::reset() {
  ZipLoader::waitIdle();  // no unpack outlives the storage a test is about to remove
  parts().reset();  // nothing answers once the voice prompts are gone
  parts().emplace();
}

}  // namespace game

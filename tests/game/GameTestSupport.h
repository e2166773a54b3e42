#pragma once
// Shared fixtures of the game's tests: a private storage folder of its own, the static
// services reset, and an asset store loaded to completion by draining the main thread.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tests/support/TempFolder.h"

namespace game::support {

// A folder for a test's private storage: what the game still saves into it reaches the disk
// before the folder goes, so that no late write brings it back.
class TempFolder : public pellowin::testing::TempFolder {
 public:
  TempFolder() = default;
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

// Puts every static service of the app back to a fresh launch with storage in `storage`.
void resetServices(const std::filesystem::path& storage);

// Loads the store's queue and drains the main thread until it completes; false when it
// did not complete within a minute of real time.
bool loadAndWait(engine::AssetStore& store);

// The installed tree the build generates (assets/data is always there).
std::filesystem::path installedDirectory();

}  // namespace game::support

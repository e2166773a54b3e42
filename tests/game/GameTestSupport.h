#pragma once
// Shared fixtures of the game's tests: a private storage folder of its own, the static
// services reset, and an asset store loaded to completion by draining the main thread.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tests/support/TempFolder.h"

namespace game::support {

using TempFolder = pellowin::testing::TempFolder;

// Puts every static service of the app back to a fresh launch with storage in `storage`.
void resetServices(const std::filesystem::path& storage);

// Loads the store's queue and drains the main thread until it completes; false when it
// did not complete within a minute of real time.
bool loadAndWait(engine::AssetStore& store);

// The installed tree the build generates (assets/data is always there).
std::filesystem::path installedDirectory();

}  // namespace game::support

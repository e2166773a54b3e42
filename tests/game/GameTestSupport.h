#pragma once
// Shared fixtures of the game's tests: a private storage folder of its own, the static
// services reset, and an asset store loaded to completion by draining the main thread.
// Fixtures call resetAllServices in SetUp, with their storage, and in TearDown, without; a test
// that needs a service in a special state sets it after the reset.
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

// Puts every static service of the game back as a fresh launch finds it, in the order the
// game's own teardown keeps: the unpacks still running end and the main thread's leftovers
// run, the saves on their way reach the storage they were meant for, then each service is
// emptied. The private storage is then `storage`, or none when it is empty (saves go nowhere).
void resetAllServices(const std::filesystem::path& storage = {});

// Loads the store's queue and drains the main thread until it completes; false when it
// did not complete within a minute of real time.
bool loadAndWait(engine::AssetStore& store);

// The installed tree the build generates (assets/data is always there).
std::filesystem::path installedDirectory();

}  // namespace game::support

// The app's state files as the game reads them at start: the bytes land in private storage
// under the name the first byte picks, then the reader of that file takes them (framing,
// JSON, then the record's own shape checks and defaults).
#include "game/configs/GameConfig.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/controllers/RatingDataFile.h"
#include "game/core/controllers/SettingsDataController.h"
#include "tests/fuzz/StateFileSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::startWithScratchStorage(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  if (size < 1) return 0;
  const std::string_view bytes = fuzzing::asText(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      fuzzing::writeStateFile(game::GameConfig::settingsDataPath(), bytes);
      game::SettingsDataController::savedLanguage();
      break;
    case 1:
      fuzzing::writeStateFile(game::GameConfig::gamesDataPath(), bytes);
      game::LocationsDataController::init();
      game::LocationsDataController::locationStates();
      break;
    default:
      fuzzing::writeStateFile(game::GameConfig::ratingDataPath(), bytes);
      game::RatingDataFile().load();
      break;
  }
  return 0;
}

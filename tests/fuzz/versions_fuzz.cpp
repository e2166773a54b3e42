// The local copy of the voice-prompt versions: framed bytes in private storage, read back as
// the versions object, then asked what the game asks of it (entries and comparisons).
#include "game/configs/GameConfig.h"
#include "game/core/controllers/VersionsDataController.h"
#include "tests/fuzz/StateFileSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::startWithScratchStorage(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  using game::VersionsDataController;
  fuzzing::writeStateFile(game::GameConfig::versionPath(), fuzzing::asText(data, size));
  const auto versions = VersionsDataController::localVersions();
  if (!versions) return 0;
  for (const char* lang : {"en", "fr", "pt", "zh_CN"}) {
    VersionsDataController::isPresent(*versions, lang);
    VersionsDataController::isSameVersion(VersionsDataController::entry(*versions, lang), *versions);
  }
  for (const auto& [lang, mark] : versions->items()) {
    VersionsDataController::isPresent(*versions, lang);
    VersionsDataController::isSameVersion(mark, VersionsDataController::entry(*versions, lang));
  }
  VersionsDataController::saveLocalVersions(*versions);
  return 0;
}

#pragma once
// The state-file targets' start: traces silenced, and the game's private storage in this
// process's scratch folder, where each input is written before the game reads it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/FileStorage.h"
#include "game/core/processors/FileProcessor.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

inline int startWithScratchStorage() {
  silenceTraces();
  game::FileProcessor::setStorage(std::make_shared<engine::FileStorage>(scratchFolder().string()));
  return 0;
}

// Puts an input in place of a state file once the saves of earlier inputs are on disk, so
// that none lands over it and the game reads the input itself.
inline void writeStateFile(const std::string& path, std::string_view bytes) {
  game::FileProcessor::flush();
  writeFile(scratchFolder() / path, bytes);
}

}  // namespace fuzzing

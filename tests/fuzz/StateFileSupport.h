#pragma once
// The state-file targets' start: traces silenced, and the game's private storage in this
// process's scratch folder, where each input is written before the game reads it.
#include <memory>

#include "engine/storage/FileStorage.h"
#include "game/core/processors/FileProcessor.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

inline int startWithScratchStorage() {
  silenceTraces();
  game::FileProcessor::setStorage(std::make_shared<engine::FileStorage>(scratchFolder().string()));
  return 0;
}

}  // namespace fuzzing

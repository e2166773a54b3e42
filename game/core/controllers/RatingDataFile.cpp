/*
 * Wraps the rating record under one key on save and unwraps it on load; a missing or unreadable
 * file's status passes through load unchanged.
 */
#include "game/core/controllers/RatingDataFile.h"

#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"

namespace game {
namespace {
constexpr const char* KEY = "rating";
}

engine::StoredValue RatingDataFile::load() {
  engine::StoredValue file = FileProcessor::readState(GameConfig::ratingDataPath());
  if (!file.found()) return file;
  if (!file.value.is_object() || !file.value.contains(KEY))
    return {engine::StoredStatus::Damaged, nullptr, "it holds no rating record"};
  // The record itself goes unchecked: {"rating": null} loads as Found with a null value.
  return {engine::StoredStatus::Found, std::move(file.value[KEY]), ""};
}

void RatingDataFile::save(const nlohmann::json& record) {
  FileProcessor::saveToFile(GameConfig::ratingDataPath(), {{KEY, record}});
}

}  // namespace game

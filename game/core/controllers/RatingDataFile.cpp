#include "game/core/controllers/RatingDataFile.h"

#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"

namespace game {
namespace {
constexpr const char* KEY = "rating";
}

std::optional<nlohmann::json> RatingDataFile::load() {
  const std::string path = GameConfig::ratingDataPath();
  if (!FileProcessor::isFileExisted(path)) return std::nullopt;
  std::optional<nlohmann::json> file = FileProcessor::loadFromFile(path);
  // A damaged file still reads as a value, so that the service knows to start it afresh.
  if (!file) return nlohmann::json();
  if (!file->is_object() || !file->contains(KEY)) return nlohmann::json();
  return (*file)[KEY];
}

void RatingDataFile::save(const nlohmann::json& record) {
  FileProcessor::saveToFile(GameConfig::ratingDataPath(), {{KEY, record}});
}

}  // namespace game

#include "game/core/controllers/SettingsDataController.h"

#include "engine/core/Trace.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"

namespace game {

nlohmann::json SettingsDataController::settingsData() {
  const std::string path = GameConfig::settingsDataPath();
  if (FileProcessor::isFileExisted(path)) {
    auto file = FileProcessor::loadFromFile(path);
    if (file && file->is_object() && file->contains("settings") && (*file)["settings"].is_object() &&
        (*file)["settings"].contains("language") && (*file)["settings"]["language"].is_string())
      return (*file)["settings"];
    engine::trace("[ SettingsDataController ] : unreadable settings file; writing the defaults");
  }
  nlohmann::json defaults = GameConfig::defaultSettingsData();
  FileProcessor::saveToFile(path, {{"settings", defaults}});
  return defaults;
}

std::string SettingsDataController::savedLanguage() {
  const std::string lang = settingsData()["language"].get<std::string>();
  return GameConfig::isSupportedLanguage(lang) ? lang : "en";
}

void SettingsDataController::saveLanguage() {
  nlohmann::json settings = settingsData();
  settings["language"] = TextProcessor::currentLang();
  FileProcessor::saveToFile(GameConfig::settingsDataPath(), {{"settings", settings}});
}

}  // namespace game

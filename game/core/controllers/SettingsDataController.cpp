/*
 * Reads the settings record through FileProcessor, which puts the defaults in place of a missing
 * or damaged file, and saves a language by changing that one key in the record just read.
 */
#include "game/core/controllers/SettingsDataController.h"

#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"

namespace game {

nlohmann::json SettingsDataController::settingsData() {
  const auto isSettingsFile = [](const nlohmann::json& file) {
    if (!file.is_object() || !file.contains("settings")) return false;
    const nlohmann::json& settings = file["settings"];
    return settings.is_object() && settings.contains("language") && settings["language"].is_string();
  };
  return FileProcessor::loadOrRestore(GameConfig::settingsDataPath(), isSettingsFile,
                                      {{"settings", GameConfig::defaultSettingsData()}})["settings"];
}

std::string SettingsDataController::savedLanguage() {
  const std::string lang = settingsData()["language"].get<std::string>();
  // The shape check accepts any string, so an unsupported code gets this far; it is replaced in
  // the result, not in the file.
  return GameConfig::isSupportedLanguage(lang) ? lang : "en";
}

void SettingsDataController::saveLanguage() {
  nlohmann::json settings = settingsData();
  settings["language"] = TextProcessor::currentLang();
  FileProcessor::saveToFile(GameConfig::settingsDataPath(), {{"settings", settings}});
}

}  // namespace game

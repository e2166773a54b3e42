#pragma once
// The settings file: {"settings": {"language": code}}. A file that is missing or cannot be
// read as that shape counts as missing: its defaults are written and used.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

class SettingsDataController {
 public:
  static nlohmann::json settingsData();
  // The stored language when it is selectable, else "en"; never writes.
  static std::string savedLanguage();
  // Stores the current language, keeping the settings' other keys.
  static void saveLanguage();
};

}  // namespace game

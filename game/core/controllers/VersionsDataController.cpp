/*
 * Loads, checks and compares the voice-prompt version marks kept in one state file.
 * isVersionsObject guards both ways: a stored value that fails it is removed and reported as
 * absent, and a value to save that fails it is refused. entry looks a language up, and isPresent
 * and isSameVersion judge marks by one shared test of presence.
 */
#include "game/core/controllers/VersionsDataController.h"

#include <utility>
#include <vector>

#include "engine/core/Trace.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"

namespace game {
namespace {
// Objects and arrays, even empty ones, count as present, and so does the text "0".
bool isPresentMark(const nlohmann::json& mark) {
  if (mark.is_null()) return false;
  if (mark.is_boolean()) return mark.get<bool>();
  if (mark.is_number()) return mark != 0;
  if (mark.is_string()) return !mark.get_ref<const std::string&>().empty();
  return true;
}

// The text a mark compares by: a number by its digits, a text as it stands.
std::string markText(const nlohmann::json& mark) {
  // 1 and "1" both give 1, but 1.0 gives 1.0 and so differs from them.
  return mark.is_string() ? mark.get<std::string>() : mark.dump();
}
}  // namespace

bool VersionsDataController::isVersionsObject(const nlohmann::json& value) {
  if (!value.is_object()) return false;
  std::vector<std::pair<const nlohmann::json*, int>> open{{&value, 1}};  // a container and its depth
  while (!open.empty()) {
    // A copy, since pop_back destroys the element it came from.
    const auto [container, depth] = open.back();
    open.pop_back();
    for (const nlohmann::json& child : *container) {
      if (!child.is_structured()) continue;
      // With a limit of 4, {"en":{"a":{"b":{}}}} passes: its innermost object is at depth 4. One
      // more level, object or array, fails.
      if (depth + 1 > MAX_NESTING) return false;
      open.emplace_back(&child, depth + 1);
    }
  }
  return true;
}

std::optional<nlohmann::json> VersionsDataController::localVersions() {
  const std::string path = GameConfig::versionPath();
  if (!FileProcessor::isFileExisted(path)) return std::nullopt;
  std::optional<nlohmann::json> versions = FileProcessor::loadFromFile(path);
  if (versions && isVersionsObject(*versions)) return versions;
  engine::trace("[ VersionsDataController ] : \"" + path + "\" holds no versions object; removed");
  FileProcessor::removeFile(path);
  return std::nullopt;
}

bool VersionsDataController::saveLocalVersions(const nlohmann::json& versions) {
  if (!isVersionsObject(versions)) {
    engine::trace("[ VersionsDataController ] : not saving versions that are no versions object");
    return false;
  }
  return FileProcessor::saveToFile(GameConfig::versionPath(), versions);
}

nlohmann::json VersionsDataController::entry(const nlohmann::json& versions, const std::string& lang) {
  if (!versions.is_object()) return nullptr;
  auto it = versions.find(lang);
  return it == versions.end() ? nlohmann::json() : *it;
}

bool VersionsDataController::isPresent(const nlohmann::json& versions, const std::string& lang) {
  return isPresentMark(entry(versions, lang));
}

bool VersionsDataController::isSameVersion(const nlohmann::json& a, const nlohmann::json& b) {
  const bool presentA = isPresentMark(a);
  const bool presentB = isPresentMark(b);
  // Two absent marks are the same version, so null equals 0; an absent and a present one differ.
  if (!presentA || !presentB) return presentA == presentB;
  return markText(a) == markText(b);
}

}  // namespace game

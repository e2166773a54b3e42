#pragma once
// The local copy of the server's voice-prompt versions ("versions/version.json", framed like
// every state file): a JSON object from language code to version mark.
//
// Only an object is ever saved. A stored copy that cannot be read as an object (empty, cut
// short, not JSON, null, any other value) counts as missing: it is removed, with a trace, so
// that the next state query fetches the versions again.
//
// An entry is present when its key exists and its value is not null, false, 0 or "". Two
// marks are the same version when their texts are equal, a number standing for its digits
// ("1" and 1 are the same).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

class VersionsDataController {
 public:
  static std::optional<nlohmann::json> localVersions();
  // False (and nothing written) for anything but an object.
  static bool saveLocalVersions(const nlohmann::json& versions);

  static bool isPresent(const nlohmann::json& versions, const std::string& lang);
  // The entry of lang, null when absent (or versions is no object).
  static nlohmann::json entry(const nlohmann::json& versions, const std::string& lang);
  static bool isSameVersion(const nlohmann::json& a, const nlohmann::json& b);
};

}  // namespace game

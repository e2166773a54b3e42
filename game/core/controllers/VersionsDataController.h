#pragma once
// The local copy of the server's voice-prompt versions ("versions/version.json", framed like
// every state file): a JSON object from language code to version mark.
//
// Only a versions object is ever saved: an object nested at most MAX_NESTING deep (a flat
// object of marks is 1 deep), so that nothing deeper reaches the recursive writer. A stored
// copy that cannot be read as one (empty, cut short, not JSON, null, any other value, nested
// deeper) counts as missing: it is removed, with a trace, so that the next state query fetches
// the versions again.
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
  // One object of language codes; a little room for a mark that is a small record.
  static constexpr int MAX_NESTING = 4;

  // Whether the value is an object nested at most MAX_NESTING deep. Never recurses, however
  // deep the value.
  static bool isVersionsObject(const nlohmann::json& value);

  static std::optional<nlohmann::json> localVersions();
  // False (and nothing written) for anything but a versions object.
  static bool saveLocalVersions(const nlohmann::json& versions);

  static bool isPresent(const nlohmann::json& versions, const std::string& lang);
  // The entry of lang, null when absent (or versions is no object).
  static nlohmann::json entry(const nlohmann::json& versions, const std::string& lang);
  static bool isSameVersion(const nlohmann::json& a, const nlohmann::json& b);
};

}  // namespace game

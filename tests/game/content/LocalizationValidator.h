#pragma once
// Checks the localization files: every language holds the same text keys, English holds the
// given texts, the keys that stay English do so everywhere, and the others are translated.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/assets/ContentProblem.h"

namespace content {

using game::ContentProblem;
using game::ContentRule;

struct LocalizationRules {
  std::vector<std::string> codes;              // one file "<code>.json" per code
  std::map<std::string, std::string> english;  // every text key and its English text
  std::vector<std::string> englishOnlyKeys;    // keys whose text is English in every file
};

class LocalizationValidator {
 public:
  // `files` maps a language code to its parsed file; a code without an entry is a missing file.
  static std::vector<ContentProblem> validate(const std::map<std::string, nlohmann::json>& files,
                                              const LocalizationRules& rules);
  // Reads "<code>.json" of every code that has a file in `folder`.
  static std::map<std::string, nlohmann::json> loadAll(const std::filesystem::path& folder,
                                                       const std::vector<std::string>& codes);
};

}  // namespace content

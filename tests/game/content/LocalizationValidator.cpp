/*
 * Checks loaded localization texts against a set of rules and collects every problem instead of
 * stopping at the first. loadAll() builds the map from language code to JSON that validate()
 * takes, leaving out files that do not exist. validate() then walks the codes of the rules, not
 * the map, which is how an absent file comes to light.
 */
#include "LocalizationValidator.h"

#include <algorithm>

#include "ContentFiles.h"

namespace content {

using nlohmann::json;

namespace {

// A single final '.' is enough, so "CARICAMENTO..." matches by its last byte. The ellipsis is
// three bytes in UTF-8, and the size check keeps the subtraction from wrapping around on shorter
// texts.
bool endsWithDots(const std::string& text) {
  const std::string ellipsis = "\xE2\x80\xA6";  // U+2026
  return (!text.empty() && text.back() == '.') ||
         (text.size() >= ellipsis.size() &&
          text.compare(text.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0);
}

}  // namespace

std::vector<ContentProblem> LocalizationValidator::validate(const std::map<std::string, json>& files,
                                                            const LocalizationRules& rules) {
  std::vector<ContentProblem> problems;
  auto add = [&](ContentRule rule, const std::string& code, const std::string& detail) {
    problems.push_back({rule, code + ".json: " + detail});
  };
  for (const std::string& code : rules.codes) {
    auto file = files.find(code);
    if (file == files.end() || !file->second.is_object()) {
      add(ContentRule::MissingFile, code, "missing, or not a JSON object");
      // One problem stands for the whole file; going on would need an object to look the keys up
      // in.
      continue;
    }
    const json& texts = file->second;
    for (const auto& [key, value] : texts.items())
      if (!rules.english.count(key)) add(ContentRule::ExtraKey, code, "has the extra key \"" + key + "\"");
    for (const auto& [key, englishText] : rules.english) {
      // Must come before `texts[key]`: on a const JSON object, `[]` requires the key to exist.
      if (!texts.contains(key)) {
        add(ContentRule::MissingKey, code, "lacks \"" + key + "\"");
        continue;
      }
      // An empty text shows as nothing: the text service treats it like a missing key.
      if (!texts[key].is_string() || texts[key].get<std::string>().empty()) {
        add(ContentRule::EmptyText, code, "\"" + key + "\" is empty or not a text");
        continue;
      }
      const std::string text = texts[key].get<std::string>();
      const bool englishOnly =
          std::find(rules.englishOnlyKeys.begin(), rules.englishOnlyKeys.end(), key) != rules.englishOnlyKeys.end();
      // At most one of these three comparisons can apply to a text, as they split on the language
      // and on whether the key stays English.
      if (code == "en" && text != englishText)
        add(ContentRule::EnglishText, code, "\"" + key + "\" differs from the given English");
      if (code != "en" && englishOnly && text != englishText)
        add(ContentRule::EnglishOnly, code, "\"" + key + "\" must stay English");
      if (code != "en" && !englishOnly && text == englishText)
        add(ContentRule::Untranslated, code, "\"" + key + "\" is still English");
      // The transition overlay shows the "loading" text with "..." appended.
      if (key == "loading" && endsWithDots(text))
        add(ContentRule::LoadingDots, code, "\"loading\" already ends in dots");
    }
  }
  return problems;
}

std::map<std::string, json> LocalizationValidator::loadAll(const std::filesystem::path& folder,
                                                           const std::vector<std::string>& codes) {
  std::map<std::string, json> files;
  for (const std::string& code : codes) {
    const auto path = folder / (code + ".json");
    if (std::filesystem::exists(path)) files[code] = ContentFiles::load(path);
  }
  return files;
}

}  // namespace content

#pragma once
// Reading the fields of a parsed data object without throwing: a key that is absent, or that
// holds a value of another form than asked, reads as none. One look-up per key: the checks run
// these over every entry of every step.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game::datafields {

const nlohmann::json* memberOf(const nlohmann::json& entry, std::string_view key);
// The array, the object or the text at the key; an empty one for none.
const nlohmann::json& arrayAt(const nlohmann::json& entry, std::string_view key);
const nlohmann::json& objectAt(const nlohmann::json& entry, std::string_view key);
const std::string& textAt(const nlohmann::json& entry, std::string_view key);
// A whole number written as a decimal text or a JSON number (DataNumber).
std::optional<int> numberAt(const nlohmann::json& entry, std::string_view key);

}  // namespace game::datafields

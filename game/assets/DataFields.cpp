/*
 * Looks a key up once through memberOf and hands back a pointer or reference into the parsed data
 * itself, or an empty value when the key is absent, the entry is no object or the form is wrong,
 * so callers can loop or compare without checks first.
 */
#include "game/assets/DataFields.h"

#include "game/assets/DataNumber.h"

namespace game::datafields {

using nlohmann::json;

const json* memberOf(const json& entry, std::string_view key) {
  if (!entry.is_object()) return nullptr;
  auto it = entry.find(key);
  return it == entry.end() ? nullptr : &*it;
}

const json& arrayAt(const json& entry, std::string_view key) {
  // Static, because the caller gets a reference that has to outlive this call.
  static const json none = json::array();
  const json* value = memberOf(entry, key);
  return value && value->is_array() ? *value : none;
}

const json& objectAt(const json& entry, std::string_view key) {
  static const json none = json::object();
  const json* value = memberOf(entry, key);
  return value && value->is_object() ? *value : none;
}

const std::string& textAt(const json& entry, std::string_view key) {
  static const std::string none;
  const json* value = memberOf(entry, key);
  return value && value->is_string() ? value->get_ref<const std::string&>() : none;
}

std::optional<int> numberAt(const json& entry, std::string_view key) {
  const json* value = memberOf(entry, key);
  return value ? wholeNumber(*value) : std::nullopt;
}

}  // namespace game::datafields

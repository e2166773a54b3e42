/*
 * Reads typed fields out of records, with one set of conversion rules for Value records and parsed
 * JSON alike. The scalar getters of both kinds end in the same read templates, and the property()
 * overloads hide the kind of record from them. Each template fetches the field as a Value and then
 * picks the default or a conversion: Boolean and number reads test for null, int and string reads
 * for truthiness. No state is kept between calls.
 */
#include "game/utils/Utils.h"

#include <cmath>

#include "engine/display/DisplayObject.h"

namespace game {
namespace {

Value property(const Value& obj, std::string_view name) { return obj.get(name); }

// A record that is no JSON object reads as null, as a missing key does, so the callers fall back
// to their defaults.
Value property(const nlohmann::json& obj, std::string_view name) {
  if (!obj.is_object()) return {};
  auto it = obj.find(name);
  return it == obj.end() ? Value() : Value::fromJson(*it);
}

// Only a number against a text is converted: 5 equals "5" and " 5 ", and a text that is no number
// becomes NaN, which equals nothing. Other mixed pairs, such as true and 1, differ.
bool equalsLoosely(const Value& a, const Value& b) {
  if (a.isNumber() && b.isString()) return a.asNumber() == b.toNumber();
  if (a.isString() && b.isNumber()) return a.toNumber() == b.asNumber();
  return a.sameAs(b);
}

template <class Record>
bool readBoolean(const Record& obj, std::string_view name, bool defaultValue) {
  const Value v = property(obj, name);
  return v.isNull() ? defaultValue : v.truthy();
}

template <class Record>
std::int32_t readInt(const Record& obj, std::string_view name, std::int32_t defaultValue) {
  const Value v = property(obj, name);
  // With a default of 7, the number 0 gives 7 but the text "0" gives 0, because a non-empty text
  // is truthy.
  return v.truthy() ? Utils::toInt32(v.toNumber()) : defaultValue;
}

template <class Record>
double readNumber(const Record& obj, std::string_view name, double defaultValue) {
  const Value v = property(obj, name);
  // Only null takes the default here, so an empty text gives 0.
  return v.isNull() ? defaultValue : v.toNumber();
}

template <class Record>
std::string readString(const Record& obj, std::string_view name, const std::string& defaultValue) {
  const Value v = property(obj, name);
  return v.truthy() ? v.toString() : defaultValue;
}

}  // namespace

std::int32_t Utils::toInt32(double value) {
  // NaN and the infinities have to go first, since casting the NaN that fmod would return to an
  // integer is undefined.
  if (!std::isfinite(value)) return 0;
  const double truncated = std::trunc(value);
  // The remainder keeps the sign of the value, so a negative one is lifted by 2^32 into the
  // unsigned range before its bits are read as signed. 3000000000 becomes -1294967296; -1.5 is cut
  // to -1, lifted to 4294967295 and read back as -1.
  const double wrapped = std::fmod(truncated, 4294967296.0);
  auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
  return static_cast<std::int32_t>(bits);
}

bool Utils::getBooleanPropertyFromObject(const Value& obj, std::string_view name, bool defaultValue) {
  return readBoolean(obj, name, defaultValue);
}
std::int32_t Utils::getIntPropertyFromObject(const Value& obj, std::string_view name, std::int32_t defaultValue) {
  return readInt(obj, name, defaultValue);
}
double Utils::getNumberPropertyFromObject(const Value& obj, std::string_view name, double defaultValue) {
  return readNumber(obj, name, defaultValue);
}
std::string Utils::getStringPropertyFromObject(const Value& obj, std::string_view name,
                                               const std::string& defaultValue) {
  return readString(obj, name, defaultValue);
}
bool Utils::getBooleanPropertyFromObject(const nlohmann::json& obj, std::string_view name, bool defaultValue) {
  return readBoolean(obj, name, defaultValue);
}
std::int32_t Utils::getIntPropertyFromObject(const nlohmann::json& obj, std::string_view name,
                                             std::int32_t defaultValue) {
  return readInt(obj, name, defaultValue);
}
double Utils::getNumberPropertyFromObject(const nlohmann::json& obj, std::string_view name, double defaultValue) {
  return readNumber(obj, name, defaultValue);
}
std::string Utils::getStringPropertyFromObject(const nlohmann::json& obj, std::string_view name,
                                               const std::string& defaultValue) {
  return readString(obj, name, defaultValue);
}

Value Utils::getObjPropertyFromObject(const Value& obj, std::string_view name, const Value& defaultValue) {
  const Value v = obj.get(name);
  return v.truthy() ? v : defaultValue;
}

Value Utils::getArrayPropertyFromObject(const Value& obj, std::string_view name, const Value& defaultValue) {
  const Value v = obj.get(name);
  return v.isArray() ? v : defaultValue;
}

// The pointer leads into obj itself, so it holds only as long as obj lives and that array stays in
// place.
const nlohmann::json* Utils::getArrayPropertyFromObject(const nlohmann::json& obj, std::string_view name) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(name);
  return it != obj.end() && it->is_array() ? &*it : nullptr;
}

Value Utils::getObjectByPropertyFromArray(const Value& arr, std::string_view name, const Value& value,
                                          const Value& defaultValue) {
  const Value::Array* items = arr.arrayItems();
  if (!items) return defaultValue;
  for (const Value& item : *items) {
    const Value p = item.get(name);
    // Elements without the property are passed over, so a search for null always ends in the
    // default.
    if (!p.isNull() && equalsLoosely(p, value)) return item;
  }
  return defaultValue;
}

// Elements are compared with sameAs(), so two separately built objects with equal contents count
// as different. When b is no array, all of a is kept; when a is none, the result is empty.
Value Utils::returnUniqueArray(const Value& a, const Value& b) {
  Value result = Value::array();
  const Value::Array* first = a.arrayItems();
  if (!first) return result;
  const Value::Array* second = b.arrayItems();
  for (const Value& item : *first) {
    bool found = false;
    if (second)
      for (const Value& other : *second) found = found || item.sameAs(other);
    if (!found) result.push(item);
  }
  return result;
}

void Utils::removeDisplayObjectFromParent(engine::DisplayObject* object) {
  if (!object) return;
  object->removeFromParent(true);
}

}  // namespace game

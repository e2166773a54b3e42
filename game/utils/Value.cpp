/*
 * Implements the dynamic value over one variant whose active alternative is its kind. Arrays,
 * objects and functions sit behind shared pointers, so copying a Value copies the pointer, and a
 * change made through one copy shows in the others. Reads of the wrong kind give null, zero, an
 * empty text or a null pointer instead of throwing, while set() and push() turn the value into the
 * kind they need. JSON conversion walks the tree recursively and builds separate containers.
 */
#include "game/utils/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

Value Value::object() {
  Value v;
  v.m_v = std::make_shared<Object>();
  return v;
}

Value Value::array() {
  Value v;
  v.m_v = std::make_shared<Array>();
  return v;
}

Value Value::fromJson(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::boolean: return Value(json.get<bool>());
    // All JSON numbers become double, so integers beyond 2^53 may lose their last digits.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return Value(json.get<double>());
    case nlohmann::json::value_t::string: return Value(json.get<std::string>());
    case nlohmann::json::value_t::array: {
      Value a = array();
      for (const auto& item : json) a.push(fromJson(item));
      return a;
    }
    case nlohmann::json::value_t::object: {
      Value o = object();
      for (const auto& [key, item] : json.items()) o.set(key, fromJson(item));
      return o;
    }
    default: return Value();
  }
}

nlohmann::json Value::toJson() const {
  if (isBool()) return asBool();
  if (isNumber()) {
    const double d = asNumber();
    // Whole numbers go out as integers, so 5.0 is written as 5 and not 5.0. The bound lies just
    // under 2^53 (about 9.007e15), where a double still holds every integer exactly.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15) return static_cast<long long>(d);
    return d;
  }
  if (isString()) return asString();
  if (const Array* a = arrayItems()) {
    nlohmann::json out = nlohmann::json::array();
    for (const Value& item : *a) out.push_back(item.toJson());
    return out;
  }
  if (const Object* o = objectItems()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, item] : *o) out[key] = item.toJson();
    return out;
  }
  return nullptr;
}

bool Value::truthy() const {
  if (isNull()) return false;
  if (isBool()) return asBool();
  if (isNumber()) {
    const double d = asNumber();
    return d != 0 && !std::isnan(d);
  }
  if (isString()) return !asString().empty();
  return true;
}

double Value::toNumber() const {
  if (isNull()) return 0;
  if (isBool()) return asBool() ? 1 : 0;
  if (isNumber()) return asNumber();
  if (isString()) {
    const std::string& s = asString();
    std::size_t begin = s.find_first_not_of(" \t\n\r");
    if (begin == std::string::npos) return 0;
    std::size_t end = s.find_last_not_of(" \t\n\r") + 1;
    double result = 0;
    const char* first = s.data() + begin;
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, s.data() + end, result);
    // The whole trimmed text must be consumed: "12px" stops at the p and gives NaN, and so does a
    // number out of range such as "1e999".
    if (ec != std::errc() || ptr != s.data() + end) return std::numeric_limits<double>::quiet_NaN();
    return result;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

std::string Value::toString() const {
  if (isNull()) return "null";
  if (isBool()) return asBool() ? "true" : "false";
  if (isNumber()) {
    const double d = asNumber();
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    if (d == 0) return "0";  // also -0
    // Plain decimal digits, never an exponent: the shortest that reads back as the same number,
    // so 100000 gives "100000" and 0.1 gives "0.1". No double needs more than 330 chars.
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
  }
  if (isString()) return asString();
  if (isArray()) {
    std::string out;
    // Nested arrays flatten in the text: [1, [2, 3]] gives "1,2,3".
    for (std::size_t i = 0; i < size(); ++i) out += (i ? "," : "") + at(i).toString();
    return out;
  }
  if (isObject()) return "[object Object]";
  return "function";
}

const std::string& Value::asString() const {
  // Gives the returned reference something to point to when the value is no text; it outlives
  // every Value.
  static const std::string empty;
  return isString() ? std::get<std::string>(m_v) : empty;
}

// The pointer is writable even from a const Value, because constness covers the shared pointer and
// not the record behind it. Writing through it changes the record for all who share it.
Value::Object* Value::objectItems() const {
  auto* p = std::get_if<std::shared_ptr<Object>>(&m_v);
  return p ? p->get() : nullptr;
}

Value::Array* Value::arrayItems() const {
  auto* p = std::get_if<std::shared_ptr<Array>>(&m_v);
  return p ? p->get() : nullptr;
}

Value Value::get(std::string_view key) const {
  const Object* o = objectItems();
  if (!o) return {};
  auto it = o->find(key);
  return it == o->end() ? Value() : it->second;
}

// Tells a key stored with null from a missing one, which get() cannot.
bool Value::has(std::string_view key) const {
  const Object* o = objectItems();
  return o && o->find(key) != o->end();
}

void Value::set(const std::string& key, Value value) {
  // Any other kind is replaced, not only null: a number is lost, and an array is let go by this
  // value while its other holders keep it.
  if (!isObject()) *this = object();
  (*objectItems())[key] = std::move(value);
}

void Value::erase(std::string_view key) {
  if (Object* o = objectItems()) {
    auto it = o->find(key);
    if (it != o->end()) o->erase(it);
  }
}

std::size_t Value::size() const {
  if (const Array* a = arrayItems()) return a->size();
  if (const Object* o = objectItems()) return o->size();
  return 0;
}

Value Value::at(std::size_t index) const {
  const Array* a = arrayItems();
  // Only arrays are indexed; an object gives null here although size() counts its keys.
  return a && index < a->size() ? (*a)[index] : Value();
}

void Value::push(Value value) {
  if (!isArray()) *this = array();
  arrayItems()->push_back(std::move(value));
}

void Value::call() const {
  // The last test catches an empty std::function, whose call would throw std::bad_function_call.
  if (auto* f = std::get_if<std::shared_ptr<Function>>(&m_v); f && *f && **f) (**f)();
}

bool Value::sameAs(const Value& other) const {
  // Different kinds are never the same, and with equal kinds the std::get below cannot throw.
  if (m_v.index() != other.m_v.index()) return false;
  return std::visit(
      [&other](const auto& mine) {
        using T = std::decay_t<decltype(mine)>;
        // Shared kinds compare by pointer, so two separately built empty arrays differ while two
        // copies of one array match. NaN differs even from itself.
        return mine == std::get<T>(other.m_v);
      },
      m_v);
}

}  // namespace game

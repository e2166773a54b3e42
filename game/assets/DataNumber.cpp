/*
 * Turns a text or a JSON number into an int or none, with texts passed on to decimalText.
 */
#include "game/assets/DataNumber.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

namespace {
constexpr int MAX_MAGNITUDE = 999999;
}

std::optional<int> decimalText(std::string_view text) {
  // The minus is not counted, so "-999999" passes and "1000000" fails.
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 6 || digits.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first foreign character: "12a" yields 12 but leaves the end short, hence
  // none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> wholeNumber(const nlohmann::json& value) {
  if (value.is_string()) return decimalText(value.get_ref<const std::string&>());
  // Asked before is_number_integer, which also holds for unsigned values: one beyond the long long
  // range would come out negative there.
  if (value.is_number_unsigned()) {
    const auto n = value.get<unsigned long long>();
    if (n > MAX_MAGNITUDE) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    if (n < -MAX_MAGNITUDE || n > MAX_MAGNITUDE) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_float()) {
    const double n = value.get<double>();
    if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > MAX_MAGNITUDE) return std::nullopt;
    return static_cast<int>(n);
  }
  return std::nullopt;
}

}  // namespace game

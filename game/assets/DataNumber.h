#pragma once
// The whole numbers of the data files: the zone and spot numbers are written as decimal texts
// ("424"), and readers take JSON numbers too. A value is whole, of at most six digits, so sums
// of positions and sizes never overflow.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace game {

// "-12", "424": an optional minus and one to six decimal digits, nothing else.
std::optional<int> decimalText(std::string_view text);
// A decimal text, or a JSON number with a whole value of at most six digits.
std::optional<int> wholeNumber(const nlohmann::json& value);

}  // namespace game

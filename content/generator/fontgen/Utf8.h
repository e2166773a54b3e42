#pragma once
// Strict UTF-8 decoding for the character lists the build hands to the generator.
#include <optional>
#include <string_view>
#include <vector>

namespace fontgen {

// The code points of text, or nothing when it is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF are invalid too).
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);

}  // namespace fontgen

#pragma once
// UTF-8 to code points and back, for text fields and the font description reader.
// Malformed bytes decode to U+FFFD, so bad text shows as a missing character, never a crash.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string decode(std::string_view text);
  static void append(std::string& out, char32_t codepoint);
  static constexpr char32_t kReplacement = 0xFFFD;
};

}  // namespace engine

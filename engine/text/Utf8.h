#pragma once
// UTF-8 to code points and back, for text fields, the font description reader and the font
// generator. Malformed bytes decode to U+FFFD, so bad text shows as a missing character, never a
// crash; a sequence cut short by the end of the text is malformed, and nothing past the end is
// read. decodeStrict is for input that must be refused instead (a character list to draw).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string decode(std::string_view text);
  // The code points, or nothing when any sequence is malformed (overlong forms, surrogates and
  // values above U+10FFFF included).
  static std::optional<std::u32string> decodeStrict(std::string_view text);
  static void append(std::string& out, char32_t codepoint);
  static constexpr char32_t kReplacement = 0xFFFD;
};

}  // namespace engine

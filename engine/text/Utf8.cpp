/*
 * Converts between UTF-8 bytes and code points. Both decoders share decodeInto(), which carries on
 * past malformed bytes and reports whether it met one: decode() ignores the report and keeps the
 * replacements, while decodeStrict() discards the whole result. append() works the other way, one
 * code point at a time.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Appends the code points of text to out, U+FFFD for each malformed sequence; false when
// there was one.
bool decodeInto(std::string_view text, std::u32string& out) {
  bool clean = true;
  // Enough room: each pass adds one code point and uses up at least one byte.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // minimum is the smallest value that needs this length. C3 A9 gives 3, then (3 << 6) | 0x29
      // = 0xE9, which is above 0x80.
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      out.push_back(Utf8::kReplacement);
      clean = false;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (; j <= i + extra; ++j) {
      if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) break;
      cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // C0 80 has the right shape but yields 0, below 0x80, so it is refused as overlong.
    if (j != i + extra + 1 || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(Utf8::kReplacement);
      clean = false;
      // For E2 82 41, j stops at 41: one replacement stands for E2 82, and 41 is then read as "A".
      i = j > i + 1 ? j : i + 1;  // resynchronise on the first byte that broke the sequence
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return clean;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
  std::u32string out;
  decodeInto(text, out);
  return out;
}

std::optional<std::u32string> Utf8::decodeStrict(std::string_view text) {
  std::u32string out;
  if (!decodeInto(text, out)) return std::nullopt;
  return out;
}

// U+20AC falls in the three-byte range and becomes E2 82 AC. A surrogate or a value above 0x10FFFF
// is written as U+FFFD.
void Utf8::append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace engine

/*
 * Checks the two UTF-8 decoders against each other and against the encoder. The lenient decoder
 * turns faults into replacement characters, while the strict one refuses the whole text. One table
 * drives both, so they must agree on what is valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr char32_t R = Utf8::kReplacement;

}  // namespace

// Each row: the bytes, what the lenient decoder shows, and whether the strict one accepts them.
TEST(Utf8, DecodesValidTextAndReplacesEachMalformedSequence) {
  struct Case {
    const char* label;
    std::string bytes;
    std::u32string shown;
    bool valid;
  };
  // The number of replacement characters matters: an overlong or surrogate sequence gives one for
  // all its bytes, two invalid lead bytes give two, and a plain byte after a broken lead is kept.
  const Case cases[] = {
      {"empty", "", U"", true},
      {"ascii", "ok", U"ok", true},
      {"two to four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x90\x9D", U"\u00E4\u20AC\U0001F41D", true},
      {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
      {"byte order mark is kept", "\xEF\xBB\xBFx", U"\uFEFFx", true},
      {"lead cut short by the end", std::string("ok\xC3"), {U'o', U'k', R}, false},
      {"four-byte lead cut short", std::string("\xF0\x9F\x90"), {R}, false},
      {"lead before a plain byte", "ok\xC3(", {U'o', U'k', R, U'('}, false},
      {"lone continuation", "a\x80" "b", {U'a', R, U'b'}, false},
      {"invalid lead bytes", "\xF8\xFF", {R, R}, false},
      {"overlong slash", "\xC0\xAF", {R}, false},
      {"overlong three-byte", "\xE0\x80\xAF", {R}, false},
      {"surrogate", "\xED\xA0\x80", {R}, false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {R}, false},
      {"valid text after a fault", "\xC3\xC3\xA4", {R, U'\u00E4'}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::decode(c.bytes), c.shown) << c.label;
    const auto strict = Utf8::decodeStrict(c.bytes);
    EXPECT_EQ(strict.has_value(), c.valid) << c.label;
    if (strict) {
      EXPECT_EQ(*strict, c.shown) << c.label;
    }
  }
}

// A view that ends inside a sequence must not be completed from the bytes behind it.
TEST(Utf8, NeverReadsPastTheEndOfItsView) {
  const std::string euro = "\xE2\x82\xAC";
  // The euro sign's third byte lies right behind this view in the same string, so a decoder that
  // ignored the length would find a complete character.
  EXPECT_EQ(Utf8::decode(std::string_view(euro.data(), 2)), std::u32string(1, R));
  EXPECT_FALSE(Utf8::decodeStrict(std::string_view(euro.data(), 2)));
  EXPECT_EQ(Utf8::decode(euro), U"\u20AC");
}

TEST(Utf8, AppendWritesWhatDecodeReadsAndReplacesWhatCannotBeWritten) {
  std::string out;
  for (char32_t cp : {U'A', U'\u00E4', U'\u20AC', U'\U0001F41D'}) Utf8::append(out, cp);
  EXPECT_EQ(Utf8::decode(out), U"A\u00E4\u20AC\U0001F41D");
  std::string bad;
  // A surrogate and a value above U+10FFFF have no UTF-8 form; each is written as one replacement
  // character.
  Utf8::append(bad, 0xD800);
  Utf8::append(bad, 0x110000);
  EXPECT_EQ(Utf8::decode(bad), std::u32string(2, R));
}

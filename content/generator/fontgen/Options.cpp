/*
 * Declares the command line on the shared parser and checks the result. The handlers from
 * declareOptions() write into the caller's Options during parsing, each value being tested on its
 * own; checkOptions() runs afterwards and finds what is absent. Defaults such as an empty name or
 * a size of 0 serve as the sign that an option was not given.
 */
#include "Options.h"

#include <algorithm>

namespace fontgen {
namespace {

// "fonts.ttc:2" picks face 2; a path without a numeric suffix is face 0.
FontSpec parseFontSpec(const std::string& text) {
  const auto colon = text.rfind(':');
  // Only digits after the last colon count as an index, so the colon in "C:/fonts/a.ttf" stays
  // part of the path.
  if (colon != std::string::npos && colon + 1 < text.size() &&
      std::all_of(text.begin() + colon + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int index = 0;
    if (generator::GeneratorArgs::wholeNumber(text.substr(colon + 1), 0, 65535, index))
      return {text.substr(0, colon), index};
  }
  return {text, 0};
}

// The name becomes file names in the output folder, so it must not reach outside it.
bool safeName(const std::string& name) {
  // With no dots or slashes allowed, a name such as "../x" is refused.
  return !name.empty() && name.size() <= 64 &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
         });
}

}  // namespace

const char* usage() {
  return "usage: fontgen --name <face> --size <px> --font <file[:index]>... --out <dir>\n"
         "               [--chars-file <utf8 file>]... [--chars <utf8 text>]... [--ascii]\n"
         "               [--arabic-forms] [--page-size 1024|2048] [--padding <px>]\n";
}

// The handlers hold o by reference, so it must outlive the parsing. They return an error message,
// or an empty string once the value is stored.
void declareOptions(generator::GeneratorArgs& args, Options& o) {
  args.option("--name",
              [&o](const std::string& value) {
                if (!safeName(value)) return std::string("--name must be 1-64 characters of A-Z a-z 0-9 _ -");
                o.name = value;
                return std::string();
              })
      .number("--size", o.size, 1, 1000, " pixels")
      .option("--font",
              [&o](const std::string& value) {
                o.fonts.push_back(parseFontSpec(value));
                return std::string();
              })
      .values("--chars-file", o.charsFiles)
      .values("--chars", o.chars)
      .value("--out", o.outDir)
      .option("--page-size",
              [&o](const std::string& value) {
                if (value != "1024" && value != "2048") return std::string("--page-size must be 1024 or 2048");
                o.pageSize = value == "1024" ? 1024 : 2048;
                return std::string();
              })
      .number("--padding", o.padding, 0, 64, " pixels")
      .flag("--ascii", o.ascii)
      .flag("--arabic-forms", o.arabicForms);
}

std::string checkOptions(const Options& o) {
  if (o.name.empty()) return "--name is required";
  // 0 can only mean "not given", since the accepted range starts at 1.
  if (o.size == 0) return "--size is required";
  if (o.fonts.empty()) return "at least one --font is required";
  if (o.outDir.empty()) return "--out is required";
  if (!o.ascii && !o.arabicForms && o.chars.empty() && o.charsFiles.empty())
    return "no characters requested (--ascii, --arabic-forms, --chars or --chars-file)";
  return "";
}

}  // namespace fontgen

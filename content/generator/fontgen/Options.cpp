#include "Options.h"

#include <algorithm>
#include <charconv>

namespace fontgen {
namespace {

bool parseInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return false;
  }
  out = value;
  return true;
}

// "fonts.ttc:2" picks face 2; a path without a numeric suffix is face 0.
FontSpec parseFontSpec(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon != std::string::npos && colon + 1 < text.size() &&
      std::all_of(text.begin() + colon + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int index = 0;
    if (parseInt(text.substr(colon + 1), 0, 65535, index)) return {text.substr(0, colon), index};
  }
  return {text, 0};
}

// The name becomes file names in the output folder, so it must not reach outside it.
bool safeName(const std::string& name) {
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

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--ascii") {
      o.ascii = true;
      continue;
    }
    if (arg == "--arabic-forms") {
      o.arabicForms = true;
      continue;
    }
    const bool takesValue = arg == "--name" || arg == "--size" || arg == "--font" ||
                            arg == "--chars-file" || arg == "--chars" || arg == "--out" ||
                            arg == "--page-size" || arg == "--padding";
    if (!takesValue) return fail("unknown argument '" + arg + "'");
    if (i + 1 >= args.size()) return fail(arg + " needs a value");
    const std::string& value = args[++i];
    if (arg == "--name") {
      if (!safeName(value)) return fail("--name must be 1-64 characters of A-Z a-z 0-9 _ -");
      o.name = value;
    } else if (arg == "--size") {
      if (!parseInt(value, 1, 1000, o.size)) return fail("--size must be 1 to 1000 pixels");
    } else if (arg == "--font") {
      o.fonts.push_back(parseFontSpec(value));
    } else if (arg == "--chars-file") {
      o.charsFiles.push_back(value);
    } else if (arg == "--chars") {
      o.chars.push_back(value);
    } else if (arg == "--out") {
      o.outDir = value;
    } else if (arg == "--page-size") {
      if (value != "1024" && value != "2048") return fail("--page-size must be 1024 or 2048");
      o.pageSize = value == "1024" ? 1024 : 2048;
    } else if (arg == "--padding") {
      if (!parseInt(value, 0, 64, o.padding)) return fail("--padding must be 0 to 64 pixels");
    }
  }
  if (o.name.empty()) return fail("--name is required");
  if (o.size == 0) return fail("--size is required");
  if (o.fonts.empty()) return fail("at least one --font is required");
  if (o.outDir.empty()) return fail("--out is required");
  if (!o.ascii && !o.arabicForms && o.chars.empty() && o.charsFiles.empty()) {
    return fail("no characters requested (--ascii, --arabic-forms, --chars or --chars-file)");
  }
  result.ok = true;
  return result;
}

}  // namespace fontgen

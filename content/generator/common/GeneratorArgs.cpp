/*
 * Turns a generator's command line into values in the caller's own variables. The declaring calls
 * each append an entry to one list and return the object, so they can be chained; parse() then
 * looks up every argument in that list and either sets a switch or passes the next argument to the
 * entry's function. Entries hold references to the caller's variables, which must outlive parsing.
 * Options handled before a fault keep the values they stored.
 */
#include "common/GeneratorArgs.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace generator {

GeneratorArgs::GeneratorArgs(std::string tool, std::string usage)
    : m_tool(std::move(tool)), m_usage(std::move(usage)) {}

GeneratorArgs& GeneratorArgs::option(std::string name, Apply apply) {
  m_options.push_back({std::move(name), std::move(apply), nullptr});
  return *this;
}

GeneratorArgs& GeneratorArgs::value(std::string name, std::string& out) {
  return option(std::move(name), [&out](const std::string& v) {
    out = v;
    return std::string();
  });
}

GeneratorArgs& GeneratorArgs::values(std::string name, std::vector<std::string>& out) {
  return option(std::move(name), [&out](const std::string& v) {
    out.push_back(v);
    return std::string();
  });
}

GeneratorArgs& GeneratorArgs::number(std::string name, int& out, int low, int high, std::string unit) {
  // The text is built before name is moved away on the next line. With low 1, high 9 and unit "
  // px", "--size" gives "--size must be 1 to 9 px".
  std::string refusal = name + " must be " + std::to_string(low) + " to " + std::to_string(high) + unit;
  return option(std::move(name), [&out, low, high, refusal = std::move(refusal)](const std::string& v) {
    return wholeNumber(v, low, high, out) ? std::string() : refusal;
  });
}

bool GeneratorArgs::wholeNumber(const std::string& text, int low, int high, int& out) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The end check refuses trailing text such as "12px", and from_chars itself takes no leading
  // space or plus sign. A refused text leaves out unchanged.
  if (ec != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
  out = parsed;
  return true;
}

GeneratorArgs& GeneratorArgs::flag(std::string name, bool& out) {
  m_options.push_back({std::move(name), nullptr, &out});
  return *this;
}

// If a name was declared twice, the first declaration is the one found.
const GeneratorArgs::Option* GeneratorArgs::find(const std::string& name) const {
  for (const Option& o : m_options) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

bool GeneratorArgs::parse(const std::vector<std::string>& args) {
  m_error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Option* o = find(args[i]);
    if (!o) {
      m_error = "unknown argument '" + args[i] + "'";
      return false;
    }
    if (o->flag) {
      *o->flag = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      m_error = args[i] + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--data --out" stores
    // "--out" for --data.
    m_error = o->apply(args[++i]);
    if (!m_error.empty()) return false;
  }
  return true;
}

bool GeneratorArgs::parse(int argc, char** argv) {
  return parse(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
}

int GeneratorArgs::usageError(const std::string& reason) const {
  std::fprintf(stderr, "%s: %s\n%s", m_tool.c_str(), reason.c_str(), m_usage.c_str());
  return 2;
}

int GeneratorArgs::fail(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", m_tool.c_str(), message.c_str());
  return 1;
}

}  // namespace generator

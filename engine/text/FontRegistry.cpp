/*
 * Keeps one process-wide map from name to font and a set of unknown names already traced. Lookups
 * hand out shared pointers, so a replaced or forgotten font lives on while someone holds it.
 */
#include "engine/text/FontRegistry.h"

#include <map>
#include <set>

#include "engine/core/Trace.h"

namespace engine {
namespace {
std::map<std::string, BitmapFontPtr, std::less<>>& fonts() {
  static std::map<std::string, BitmapFontPtr, std::less<>> s_fonts;
  return s_fonts;
}
std::set<std::string>& tracedUnknown() {
  static std::set<std::string> s_traced;
  return s_traced;
}
}  // namespace

void FontRegistry::registerFont(BitmapFontPtr font) {
  // A font whose description failed to parse has an empty name and is refused here; one that
  // failed only on its pages keeps its declared name and can be registered, though empty.
  if (!font || font->name().empty()) {
    trace("[ FontRegistry ] : a font without a name cannot be registered");
    return;
  }
  const std::string name = font->name();
  auto& all = fonts();
  if (all.count(name)) trace("[ FontRegistry ] : font \"" + name + "\" registered again; the new one replaces it");
  all[name] = std::move(font);
  tracedUnknown().erase(name);
}

BitmapFontPtr FontRegistry::font(const std::string& name) {
  const auto& all = fonts();
  const auto it = all.find(name);
  if (it != all.end()) return it->second;
  if (tracedUnknown().insert(name).second) trace("[ FontRegistry ] : no font named \"" + name + "\"");
  return nullptr;
}

bool FontRegistry::has(const std::string& name) { return fonts().count(name) > 0; }

void FontRegistry::reset() {
  fonts().clear();
  tracedUnknown().clear();
}

}  // namespace engine

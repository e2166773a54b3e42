/*
 * Reads touch zones from a data file into a list in file order, and places puppets into zones. A
 * lookup scans the list by type. Fitting is independent of it: it scales a puppet's rest box to a
 * zone, bakes it and returns the actor with its origin.
 */
#include "Layout.h"

#include <algorithm>

namespace bundlegen {
namespace {

// An absent, non-numeric or unparsable value becomes 0 instead of stopping the load.
double number(const nlohmann::ordered_json& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    try {
      return std::stod(it->get<std::string>());
    } catch (...) {
    }
  }
  return 0;
}

}  // namespace

Layout::Layout(const nlohmann::ordered_json& data) {
  const auto it = data.find("touchObjects");
  if (it == data.end() || !it->is_array()) return;
  for (const auto& entry : *it) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
    m_zones.push_back({entry["type"].get<std::string>(),
                       {number(entry, "x"), number(entry, "y"), number(entry, "width"), number(entry, "height")}});
  }
}

std::optional<Zone> Layout::zone(const std::string& type, int nth) const {
  // The count goes down only on a matching type, because && skips the decrement otherwise.
  for (const auto& [name, zone] : m_zones)
    if (name == type && nth-- == 0) return zone;
  return std::nullopt;
}

Actor Layout::fit(BundleFolder& bundle, const PuppetSpec& spec, const Zone& zone, double fill, bool flip,
                  bool hovers, const std::string& prefix, bool standing) {
  const Box box = restBox(spec);
  const double scale = std::min(zone.width / box.width(), zone.height / box.height()) * fill;
  Actor a;
  a.puppet = &bundle.bake(spec, scale, prefix);
  a.flip = flip;
  a.hovers = hovers;
  // Flipping mirrors the box centre: zone centre 50, box centre 10 and scale 2 give x = 30, or 70
  // when flipped.
  a.x = zone.centerX() - (flip ? -1 : 1) * box.centerX() * scale;
  a.y = standing ? zone.bottom() - zone.height * (1 - fill) / 2 - box.bottom * scale
                 : zone.centerY() - box.centerY() * scale;
  return a;
}

}  // namespace bundlegen

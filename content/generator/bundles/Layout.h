#pragma once
// The places of a data file: its touch zones by type (design pixels, read from the decimal
// texts), and fitting a puppet or a prop into a zone.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BundleFolder.h"
#include "Motion.h"

namespace bundlegen {

struct Zone {
  double x = 0, y = 0, width = 0, height = 0;
  double centerX() const { return x + width / 2; }
  double centerY() const { return y + height / 2; }
  double bottom() const { return y + height; }
};

class Layout {
 public:
  explicit Layout(const nlohmann::ordered_json& data);

  // The n-th zone of a type in file order.
  std::optional<Zone> zone(const std::string& type, int nth = 0) const;

  // Bakes spec so that its rest box fills `fill` of the zone, centred on it (ground props and
  // animals with their feet near the zone's bottom when `standing`).
  static Actor fit(BundleFolder& bundle, const PuppetSpec& spec, const Zone& zone, double fill, bool flip,
                   bool hovers, const std::string& prefix, bool standing = false);

 private:
  std::vector<std::pair<std::string, Zone>> m_zones;
};

}  // namespace bundlegen

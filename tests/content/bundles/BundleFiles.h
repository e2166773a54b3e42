#pragma once
// Reads back the animation bundles the build installed: the data files that name their
// timelines, the timelines themselves and where each drawn row lands in design pixels.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace bundletest {

extern const std::string kData;    // the authored data files
extern const std::string kAssets;  // the installed "androidAssets"

nlohmann::json readJson(const std::string& path);
std::string dataFileOf(const std::string& bundle);
// step key → timeline, the non-empty entries of the bundle's data file.
std::map<std::string, std::string> wantedTimelines(const std::string& bundle);

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

// The corners of each drawn row of a frame, from the atlas sizes and the part pivots.
class Frames {
 public:
  explicit Frames(const std::string& folder);
  nlohmann::json timeline(const std::string& name) const;
  // Bounding box of one row in design pixels.
  Rect box(const nlohmann::json& t, const nlohmann::json& row) const;
  // Bounding box of every visible row of a frame.
  Rect unionOf(const nlohmann::json& t, const nlohmann::json& frame) const;

 private:
  std::string m_folder;
  std::map<std::string, std::pair<double, double>> m_sizes;
};

}  // namespace bundletest

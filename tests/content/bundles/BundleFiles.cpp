/*
 * Turns the installed JSON files into values that tests can compare: which timelines a bundle must
 * have, and where the rows of a frame land. The path constants and readJson feed the rest. Frames
 * loads the region sizes of one bundle folder once, and box combines them with a timeline's parts
 * and a row to get a rectangle. unionOf merges those rectangles over a frame, so the timeline
 * passed in must belong to the same folder as the Frames object.
 */
#include "tests/content/bundles/BundleFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace bundletest {

using nlohmann::json;

const std::string kData = std::string(PELLOWIN_SOURCE_DIR) + "/content/data/assets/data";
const std::string kAssets = std::string(PELLOWIN_APP_DIR) + "/androidAssets";

json readJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
  return json::parse(in, nullptr, false);
}

std::string dataFileOf(const std::string& bundle) {
  if (bundle == "choiceMenu") return kData + "/choiceAnimalsData.json";
  if (bundle == "introMovie") return kData + "/introMovieData.json";
  return kData + "/" + bundle + "Data.json";
}

std::map<std::string, std::string> wantedTimelines(const std::string& bundle) {
  std::map<std::string, std::string> wanted;
  const json data = readJson(dataFileOf(bundle));
  for (const auto& [key, value] : data["animationNames"].items())
    if (!value.get<std::string>().empty()) wanted[key] = value.get<std::string>();
  return wanted;
}

Frames::Frames(const std::string& folder) : m_folder(folder) {
  const json atlas = readJson(folder + "/parts.atlas.json");
  for (const auto& r : atlas["regions"])
    m_sizes[r["name"].get<std::string>()] = {r["width"].get<double>(), r["height"].get<double>()};
}

json Frames::timeline(const std::string& name) const { return readJson(m_folder + "/" + name + ".timeline.json"); }

// A row holds part index, x, y, x scale, y scale, degrees and opacity. Corners are taken relative
// to the pivot, scaled, turned, then moved. A 100 × 40 region with pivot (50, 20), scale (2, 1)
// and 90 degrees at (300, 200) gives {280, 100, 40, 200}.
Rect Frames::box(const json& t, const json& row) const {
  const json& part = t["parts"][row[0].get<int>()];
  // at() throws when the part names a region that the atlas lacks.
  const auto [w, h] = m_sizes.at(part["region"].get<std::string>());
  const double px = part["pivot"][0], py = part["pivot"][1];
  const double sx = row[3], sy = row[4], rot = row[5].get<double>() * std::numbers::pi / 180;
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (double cx : {-px, w - px})
    for (double cy : {-py, h - py}) {
      const double x = cx * sx, y = cy * sy;
      const double X = row[1].get<double>() + x * std::cos(rot) - y * std::sin(rot);
      const double Y = row[2].get<double>() + x * std::sin(rot) + y * std::cos(rot);
      minX = std::min(minX, X), maxX = std::max(maxX, X), minY = std::min(minY, Y), maxY = std::max(maxY, Y);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Frames::unionOf(const json& t, const json& frame) const {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const auto& row : frame) {
    // Rows with no opacity must not stretch the box. If no row is visible, the start values remain
    // and the width and height come out negative.
    if (row[6].get<double>() <= 0) continue;
    const Rect b = box(t, row);
    minX = std::min(minX, b.x), minY = std::min(minY, b.y);
    maxX = std::max(maxX, b.x + b.w), maxY = std::max(maxY, b.y + b.h);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace bundletest

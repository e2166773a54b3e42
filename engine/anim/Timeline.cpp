/*
 * Turns a timeline's JSON text into flat arrays that playback reads by frame number. parse()
 * checks rate, frame count, parts and frames in that order and gives up at the first fault with a
 * message, so a returned timeline has passed all the checks. The poses of all frames lie one after
 * another in m_rows, and m_frameStart marks where each frame begins; frame() returns a view of one
 * frame's rows without copying.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace engine {
namespace {

// Also keeps every value within what a float holds.
bool finiteNumber(const nlohmann::json& v) { return v.is_number() && std::abs(v.get<double>()) <= 1e9; }

// Accepts 24 and 24.0 but not 24.5. An integer passes whatever its size, so callers check the
// range themselves.
bool wholeNumber(const nlohmann::json& v) {
  return v.is_number_integer() || (finiteNumber(v) && std::floor(v.get<double>()) == v.get<double>());
}

}  // namespace

std::shared_ptr<const Timeline> Timeline::parse(std::string_view json, std::string name, std::string& error) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto timeline = std::make_shared<Timeline>();
  timeline->m_name = std::move(name);

  const auto fps = doc.find("fps");
  if (fps == doc.end() || !finiteNumber(*fps) || fps->get<double>() <= 0 || fps->get<double>() > MAX_FPS) {
    error = "fps must be a number above 0 and at most 120";
    return nullptr;
  }
  timeline->m_fps = fps->get<float>();

  const auto count = doc.find("frameCount");
  // The range is tested as a double, ahead of the cast below, so a negative or huge count is never
  // converted to std::size_t.
  if (count == doc.end() || !wholeNumber(*count) || count->get<double>() < 1 || count->get<double>() > MAX_FRAMES) {
    error = "frameCount must be a whole number from 1 to 100000";
    return nullptr;
  }
  const auto frameCount = static_cast<std::size_t>(count->get<double>());

  const auto parts = doc.find("parts");
  if (parts == doc.end() || !parts->is_array() || parts->size() > MAX_PARTS) {
    error = "parts must be an array of at most 4096 parts";
    return nullptr;
  }
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const auto& p = (*parts)[i];
    const auto region = p.is_object() ? p.find("region") : p.end();
    if (!p.is_object() || region == p.end() || !region->is_string() || region->get<std::string>().empty()) {
      error = "part " + std::to_string(i) + " has no region";
      return nullptr;
    }
    TimelinePart part{region->get<std::string>()};
    if (const auto pivot = p.find("pivot"); pivot != p.end()) {
      if (!pivot->is_array() || pivot->size() != 2 || !finiteNumber((*pivot)[0]) || !finiteNumber((*pivot)[1])) {
        error = "part " + std::to_string(i) + " has a pivot that is not [x, y]";
        return nullptr;
      }
      part.pivotX = (*pivot)[0].get<float>();
      part.pivotY = (*pivot)[1].get<float>();
    }
    // Parts stay in file order because rows name them by index, and the list must be complete
    // before the frames are read.
    timeline->m_parts.push_back(std::move(part));
  }

  const auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_array() || frames->size() != frameCount) {
    error = "frames must hold exactly frameCount (" + std::to_string(frameCount) + ") frames";
    return nullptr;
  }
  // One entry more than there are frames. Frames of 2, 0 and 3 rows give 0, 2, 2, 5: frame(2) runs
  // from 2 to 2 and is empty, frame(3) is the 3 rows from index 2.
  timeline->m_frameStart.reserve(frameCount + 1);
  for (std::size_t f = 0; f < frameCount; ++f) {
    const auto& rows = (*frames)[f];
    const std::string where = "frame " + std::to_string(f + 1);
    if (!rows.is_array() || rows.size() > MAX_ROWS) {
      error = where + " is not an array of at most 4096 rows";
      return nullptr;
    }
    timeline->m_frameStart.push_back(static_cast<std::uint32_t>(timeline->m_rows.size()));
    for (const auto& row : rows) {
      if (!row.is_array() || row.size() != 7 ||
          !std::all_of(row.begin(), row.end(), [](const nlohmann::json& v) { return finiteNumber(v); })) {
        error = where + " has a row that is not 7 numbers";
        return nullptr;
      }
      const double part = row[0].get<double>();
      // With 3 parts, 0 to 2 pass, while 3, -1 and 1.5 are refused. BundleClip::showFrame indexes
      // its arrays with this value unchecked, so it relies on this test.
      if (!wholeNumber(row[0]) || part < 0 || part >= static_cast<double>(timeline->m_parts.size())) {
        error = where + " names part " + row[0].dump() + " of " + std::to_string(timeline->m_parts.size());
        return nullptr;
      }
      PartPose pose;
      pose.part = static_cast<std::uint32_t>(part);
      pose.x = row[1].get<float>();
      pose.y = row[2].get<float>();
      pose.scaleX = row[3].get<float>();
      pose.scaleY = row[4].get<float>();
      // The file's degrees become radians: 90 is stored as about 1.5708.
      pose.rotation = static_cast<float>(row[5].get<double>() * std::numbers::pi / 180.0);
      // An alpha out of range is pulled in rather than refused: 1.5 becomes 1.
      pose.alpha = std::clamp(row[6].get<float>(), 0.0f, 1.0f);
      timeline->m_rows.push_back(pose);
    }
  }
  // The closing entry gives the last frame its end, so frame() needs no special case for it.
  timeline->m_frameStart.push_back(static_cast<std::uint32_t>(timeline->m_rows.size()));
  return timeline;
}

// Numbers count from 1, and one out of range gives an empty span. The span points into m_rows, so
// it must not outlive the Timeline.
std::span<const PartPose> Timeline::frame(int number) const {
  if (number < 1 || number > totalFrames()) return {};
  const std::uint32_t begin = m_frameStart[number - 1];
  const std::uint32_t end = m_frameStart[number];
  return {m_rows.data() + begin, end - begin};
}

}  // namespace engine

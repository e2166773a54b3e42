#pragma once
// One animation of a bundle, parsed and checked: its frame rate, the parts it draws and, per
// frame, each drawn part's placement in draw order (docs/bundle-format.md). Plain data: it
// holds region names, not textures, so keeping a timeline never keeps a bundle's pixels.
// Parsing runs on any thread and never traces; the caller reports the error it returns.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimelinePart {
  std::string region;
  float pivotX = 0;
  float pivotY = 0;
};

// One row of a frame: where a part's pivot lands, in design pixels.
struct PartPose {
  std::uint32_t part = 0;
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  float rotation = 0;  // radians, clockwise (the file holds degrees)
  float alpha = 1;
};

class Timeline {
 public:
  static constexpr int MAX_FRAMES = 100000;
  static constexpr double MAX_FPS = 120;
  static constexpr std::size_t MAX_PARTS = 4096;
  static constexpr std::size_t MAX_ROWS = 4096;

  // Parses a timeline file's text. Bad data gives nullptr and a one-line reason in error.
  static std::shared_ptr<const Timeline> parse(std::string_view json, std::string name, std::string& error);

  const std::string& name() const { return m_name; }
  float fps() const { return m_fps; }
  int totalFrames() const { return static_cast<int>(m_frameStart.size()) - 1; }
  const std::vector<TimelinePart>& parts() const { return m_parts; }
  // The rows of a frame, numbered from 1, in draw order (bottom first).
  std::span<const PartPose> frame(int number) const;

 private:
  std::string m_name;
  float m_fps = 0;
  std::vector<TimelinePart> m_parts;
  std::vector<PartPose> m_rows;             // every frame's rows, one after another
  std::vector<std::uint32_t> m_frameStart;  // frame f's rows: [m_frameStart[f], m_frameStart[f + 1])
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace engine

#pragma once
// Builds one timeline file (docs/bundle-format.md): parts by region, then frame after frame
// the rows in draw order. Numbers are written with at most two decimals, so the text is
// compact and the same poses always give the same bytes.
#include <string>
#include <vector>

namespace bundlegen {

struct Row {
  int part = 0;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;  // rotation in degrees, clockwise
};

class TimelineWriter {
 public:
  explicit TimelineWriter(double fps = 24) : m_fps(fps) {}

  // The index of the part drawing region with this pivot; one part per region and pivot.
  int part(const std::string& region, double pivotX, double pivotY);
  void beginFrame() { m_frames.emplace_back(); }
  void add(const Row& row) { m_frames.back().push_back(row); }

  int frameCount() const { return static_cast<int>(m_frames.size()); }
  std::string json() const;

 private:
  struct Part {
    std::string region;
    double pivotX, pivotY;
  };
  double m_fps;
  std::vector<Part> m_parts;
  std::vector<std::vector<Row>> m_frames;
};

}  // namespace bundlegen

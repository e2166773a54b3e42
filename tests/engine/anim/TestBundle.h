#pragma once
#include "tests/support/TempFolder.h"
// Writes animation bundles (docs/bundle-format.md) into temporary folders for tests: a small
// ready-made bundle, and the pieces to build broken ones.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationBundle.h"

namespace engine::testing {

using TempFolder = pellowin::testing::TempFolder;

struct TestRegion {
  std::string name;
  int width = 0;
  int height = 0;
  std::uint32_t rgba = 0xFFFFFFFF;
};

struct TestPart {
  std::string region;
  float pivotX = 0;
  float pivotY = 0;
};

using TestRow = std::array<double, 7>;  // part, x, y, scaleX, scaleY, rotation (degrees), alpha

class BundleWriter {
 public:
  explicit BundleWriter(std::string folder);

  // "<name>.atlas.json" and its page "<name>.png", the regions side by side in one row.
  void addAtlas(const std::string& name, const std::vector<TestRegion>& regions);
  // "<name>.timeline.json" with this content, listed in the manifest.
  void addTimeline(const std::string& name, const nlohmann::json& timeline);
  // A file as it stands (broken content), not listed.
  void addFile(const std::string& fileName, const std::string& text) const;
  // Lists a name in the manifest without writing its file.
  void listAtlas(const std::string& name) { m_atlases.push_back(name); }
  void listTimeline(const std::string& name) { m_timelines.push_back(name); }
  // "bundle.json" with everything added or listed so far.
  void writeManifest() const;

  // A well-formed timeline; frameCount defaults to the number of frames given.
  static nlohmann::json timeline(double fps, const std::vector<TestPart>& parts,
                                 const std::vector<std::vector<TestRow>>& frames, int frameCount = -1);

 private:
  std::string m_folder;
  std::vector<std::string> m_atlases;
  std::vector<std::string> m_timelines;
};

// The bundle most tests share, in folder:
//   atlas "parts": regions "body" 40 x 20 (red) and "eye" 8 x 8 (blue);
//   "walk":  4 frames at 10 fps; body (pivot 20, 10) at (100 + 10 f, 200) in frame f + 1,
//            the eye (pivot 4, 4) on top at (110, 190) in frames 1 and 2 only;
//   "blink": 1 frame at 10 fps, the eye at (0, 0);
//   "swap":  2 frames at 10 fps; frame 1 draws body then eye, frame 2 eye then body, then
//            two eyes (frame 2 has three rows).
void writeSmallBundle(const std::string& folder);

// Loads a bundle and drains the main-thread queue until a callback came (at most 5 s).
struct LoadOutcome {
  AnimationBundlePtr bundle;
  std::string error;
  int calls = 0;  // callbacks received, of either kind
  int drains = 0;  // drains it took
};
LoadOutcome loadAndWait(const std::string& folder, float pagePixelsPerScreenPixel = 1);

// How many lines contain every one of the pieces (lines of a TraceCapture).
int countLines(const std::vector<std::string>& lines, const std::vector<std::string>& pieces);

}  // namespace engine::testing

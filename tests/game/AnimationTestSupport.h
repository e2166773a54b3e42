#pragma once
// Shared pieces of the animation tests: files written into a temporary folder (PNG pictures,
// JSON data objects, a small animation bundle), a main store loaded from it, and the two
// clocks driven by hand.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "engine/assets/AssetStore.h"

namespace game::animtest {

void writeText(const std::filesystem::path& file, const std::string& text);
void writePng(const std::filesystem::path& file, int width, int height, std::uint32_t rgba = 0xFFFFFFFF);

// A bundle in folder with one atlas (region "dot", 4 x 4) and one timeline per entry:
// name -> frame count, each at 10 fps, the dot's top-left (pivot 0, 0) at design (100, 200).
struct TimelineSpec {
  std::string name;
  int frames = 1;
};
void writeBundle(const std::filesystem::path& folder, const std::vector<TimelineSpec>& timelines);
// Loads a bundle, draining the main thread until it has come (nullptr after 5 s).
engine::AnimationBundlePtr loadBundle(const std::filesystem::path& folder);

// A store rooted at folder with the folder queued, loaded to completion.
std::shared_ptr<engine::AssetStore> loadStore(const std::filesystem::path& folder, float scale = 1);

// from, from + 1, ... to (or counting down when to is below from): frame positions in order.
std::vector<int> range(int from, int to);

// The frame clock and the freezable timeouts stepped together, as the frame loop does.
class ManualTime {
 public:
  ManualTime();
  // One engine frame of dt seconds: the timeouts' clock moves and ticks, then the frame clock.
  void frame(double seconds);
  // Frames of `step` seconds until `seconds` have passed since construction.
  void runUntil(double seconds, double step = 0.01);
  double now() const { return static_cast<double>(m_ms) / 1000.0; }

 private:
  std::uint64_t m_ms = 0;
  double m_frameClockTime = 0;
};

}  // namespace game::animtest

/*
 * Builds small asset folders on disk, loads them through the engine's real loaders, and steps game
 * time by hand. The writers produce pictures, JSON and whole bundles, and throw when a file cannot
 * be written, so a test stops at the cause. The loaders then block the calling thread until the
 * work has ended. ManualTime replaces the clock behind the timeouts and moves it together with the
 * frame clock.
 */
#include "tests/game/AnimationTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "tests/game/GameTestSupport.h"

namespace game::animtest {
namespace fs = std::filesystem;

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writePng(const fs::path& file, int width, int height, std::uint32_t rgba) {
  fs::create_directories(file.parent_path());
  // The colour is read as 0xRRGGBBAA, so 0xFF0000FF is opaque red; SDL_MapRGBA puts the channels
  // in the surface's own order.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(page, nullptr,
               SDL_MapRGBA(page->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
  const int saved = IMG_SavePNG(page, file.string().c_str());
  // Freed before the result is checked, so the throw below leaks no surface.
  SDL_FreeSurface(page);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
}

void writeBundle(const fs::path& folder, const std::vector<TimelineSpec>& timelines) {
  writePng(folder / "parts.png", 4, 4);
  writeText(folder / "parts.atlas.json",
            nlohmann::json{{"image", "parts.png"},
                           {"regions", {{{"name", "dot"}, {"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}}}}}
                .dump());
  // An explicit array, so that an empty timeline list is written as [] and not as null.
  nlohmann::json names = nlohmann::json::array();
  for (const TimelineSpec& t : timelines) {
    nlohmann::json frames = nlohmann::json::array();
    // The doubled braces make each frame an array of rows, here a single row for part 0 at (100,
    // 200).
    for (int f = 0; f < t.frames; ++f) frames.push_back({{0, 100, 200, 1, 1, 0, 1}});
    writeText(folder / (t.name + ".timeline.json"),
              nlohmann::json{{"fps", 10},
                             {"frameCount", t.frames},
                             {"parts", {{{"region", "dot"}, {"pivot", {0, 0}}}}},
                             {"frames", frames}}
                  .dump());
    names.push_back(t.name);
  }
  writeText(folder / "bundle.json", nlohmann::json{{"format", 1}, {"atlases", {"parts"}}, {"timelines", names}}.dump());
}

engine::AnimationBundlePtr loadBundle(const fs::path& folder) {
  engine::AnimationBundlePtr bundle;
  bool done = false;
  auto owner = std::make_shared<int>(0);
  engine::AnimationBundle::load(
      folder.string(), owner,
      [&](engine::AnimationBundlePtr loaded) {
        bundle = std::move(loaded);
        done = true;
      },
      [&](const std::string&) { done = true; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a cap for a busy machine
  while (!done && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The callbacks run from this queue on the calling thread, so bundle and done need no lock.
    engine::MainThreadQueue::drain();
  }
  return bundle;
}

std::shared_ptr<engine::AssetStore> loadStore(const fs::path& folder, float scale) {
  auto store = std::make_shared<engine::AssetStore>(scale, folder);
  store->enqueue(".");
  if (!support::loadAndWait(*store)) throw std::runtime_error("store did not load");
  return store;
}

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  // Both ends are included: range(3, 1) gives 3, 2, 1 and range(2, 2) gives 2 alone.
  for (int f = from; from <= to ? f <= to : f >= to; f += from <= to ? 1 : -1) v.push_back(f);
  return v;
}

ManualTime::ManualTime() {
  // The clock reads this object's own counter, so it may be asked only while the object lives.
  TimeProcessor::setClock([this] { return m_ms; });
  TimeProcessor::start();
}

void ManualTime::frame(double seconds) {
  // The timeouts' clock keeps whole milliseconds while the frame clock gets the exact seconds:
  // frame(1.0 / 60) adds 17 ms to the one and 16.67 ms to the other.
  m_ms += static_cast<std::uint64_t>(std::llround(seconds * 1000));
  TimeProcessor::tick();
  AppClock::clock().advanceTime(seconds);
}

void ManualTime::runUntil(double seconds, double step) {
  // The last frame may pass the target: from zero, 0.1 s in steps of 0.03 stops at 120 ms. A
  // target already reached runs no frame.
  const auto target = static_cast<std::uint64_t>(std::llround(seconds * 1000));
  while (m_ms < target) frame(step);
}

}  // namespace game::animtest

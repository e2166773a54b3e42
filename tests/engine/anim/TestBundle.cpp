/*
 * Writes atlas pages, timelines and a manifest into a folder, and loads such a folder back on the
 * calling thread. The writer collects names as files are added, so writeManifest comes last: a
 * name added later is missing from bundle.json until it is called again. timeline only builds JSON
 * and touches no file, so a test can alter the result before passing it to addTimeline.
 * loadAndWait drains the main-thread queue itself while it waits.
 */
#include "tests/engine/anim/TestBundle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "engine/core/MainThreadQueue.h"

namespace engine::testing {
namespace fs = std::filesystem;


BundleWriter::BundleWriter(std::string folder) : m_folder(std::move(folder)) { fs::create_directories(m_folder); }

void BundleWriter::addFile(const std::string& fileName, const std::string& text) const {
  std::ofstream out(m_folder + "/" + fileName, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

void BundleWriter::addAtlas(const std::string& name, const std::vector<TestRegion>& regions) {
  // Regions of 40 x 20 and 8 x 8 give a page of 48 x 20 with the second region at x = 40. An empty
  // list still gives a 1 x 1 page.
  int width = 0, height = 1;
  for (const auto& r : regions) width += r.width, height = std::max(height, r.height);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
  nlohmann::json described = {{"image", name + ".png"}, {"regions", nlohmann::json::array()}};
  int x = 0;
  for (const auto& r : regions) {
    SDL_Rect rect{x, 0, r.width, r.height};
    // rgba is read from the top byte down: 0xFF0000FF gives red 255, green 0, blue 0, alpha 255.
    SDL_FillRect(page, &rect,
                 SDL_MapRGBA(page->format, (r.rgba >> 24) & 0xFF, (r.rgba >> 16) & 0xFF, (r.rgba >> 8) & 0xFF,
                             r.rgba & 0xFF));
    described["regions"].push_back({{"name", r.name}, {"x", x}, {"y", 0}, {"width", r.width}, {"height", r.height}});
    x += r.width;
  }
  const int saved = IMG_SavePNG(page, (m_folder + "/" + name + ".png").c_str());
  // The surface is freed before the result is checked, so a failed save throws without leaking it.
  SDL_FreeSurface(page);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
  addFile(name + ".atlas.json", described.dump());
  // Reached only when both files were written; a throw above leaves the name out of the manifest.
  m_atlases.push_back(name);
}

void BundleWriter::addTimeline(const std::string& name, const nlohmann::json& timeline) {
  addFile(name + ".timeline.json", timeline.dump());
  m_timelines.push_back(name);
}

void BundleWriter::writeManifest() const {
  addFile("bundle.json", nlohmann::json{{"format", 1}, {"atlases", m_atlases}, {"timelines", m_timelines}}.dump());
}

nlohmann::json BundleWriter::timeline(double fps, const std::vector<TestPart>& parts,
                                      const std::vector<std::vector<TestRow>>& frames, int frameCount) {
  // A negative frameCount is replaced by the number of frames; 0 or a larger count is written as
  // given, so a test can make the file contradict its own frames.
  nlohmann::json j = {{"fps", fps},
                      {"frameCount", frameCount < 0 ? static_cast<int>(frames.size()) : frameCount},
                      {"parts", nlohmann::json::array()},
                      {"frames", nlohmann::json::array()}};
  for (const auto& p : parts) j["parts"].push_back({{"region", p.region}, {"pivot", {p.pivotX, p.pivotY}}});
  for (const auto& rows : frames) {
    nlohmann::json frame = nlohmann::json::array();
    for (const auto& row : rows) {
      nlohmann::json r = row;
      // Replacing the double makes dump write 0 where it would write 0.0.
      r[0] = static_cast<int>(row[0]);  // part indices as the generator writes them
      frame.push_back(r);
    }
    j["frames"].push_back(frame);
  }
  return j;
}

void writeSmallBundle(const std::string& folder) {
  BundleWriter writer(folder);
  writer.addAtlas("parts", {{"body", 40, 20, 0xFF0000FF}, {"eye", 8, 8, 0x0000FFFF}});
  const std::vector<TestPart> parts = {{"body", 20, 10}, {"eye", 4, 4}};
  std::vector<std::vector<TestRow>> walk;
  for (int f = 0; f < 4; ++f) {
    walk.push_back({{0, 100.0 + 10 * f, 200, 1, 1, 0, 1}});
    if (f < 2) walk.back().push_back({1, 110, 190, 1, 1, 0, 1});
  }
  writer.addTimeline("walk", BundleWriter::timeline(10, parts, walk));
  // The part list holds the eye alone, so index 0 is the eye here but the body in walk and swap.
  writer.addTimeline("blink", BundleWriter::timeline(10, {{"eye", 4, 4}}, {{{0, 0, 0, 1, 1, 0, 1}}}));
  writer.addTimeline("swap", BundleWriter::timeline(10, parts,
                                                    {{{0, 50, 50, 1, 1, 0, 1}, {1, 50, 50, 1, 1, 0, 1}},
                                                     {{1, 60, 50, 1, 1, 0, 1}, {0, 50, 50, 1, 1, 0, 1},
                                                      {1, 40, 50, 1, 1, 0, 1}}}));
  writer.writeManifest();
}

LoadOutcome loadAndWait(const std::string& folder, float pagePixelsPerScreenPixel) {
  LoadOutcome outcome;
  auto owner = std::make_shared<int>(0);
  AnimationBundle::load(
      folder, owner,
      [&outcome](AnimationBundlePtr bundle) {
        outcome.bundle = std::move(bundle);
        ++outcome.calls;
      },
      [&outcome](const std::string& error) {
        outcome.error = error;
        ++outcome.calls;
      },
      pagePixelsPerScreenPixel);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // After 5 s without a callback calls is still 0, which is how a caller tells a timeout from a
  // reported error.
  while (outcome.calls == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MainThreadQueue::drain();
    ++outcome.drains;
  }
  return outcome;
}

// A line counts once however often a piece occurs in it; with no pieces every line counts.
int countLines(const std::vector<std::string>& lines, const std::vector<std::string>& pieces) {
  int n = 0;
  for (const auto& line : lines)
    if (std::all_of(pieces.begin(), pieces.end(), [&line](const std::string& p) { return line.find(p) != line.npos; }))
      ++n;
  return n;
}

}  // namespace engine::testing

// The choice screen draws each completed animal's awake loop over the background that shows
// every animal asleep. These checks read the installed background, the installed choice bundle
// and the map's own drawing code, and prove pixel by pixel that a completed animal shows once:
// the lowest row of every frame of its loop lays the background without its sleeper, opaque,
// over every pixel the sleeper touches, matching the background everywhere else it is opaque;
// and no loop's patch paints over another animal, asleep or awake.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/generator/art/Backdrops.h"
#include "tests/content/bundles/BundleFiles.h"

using nlohmann::json;
using namespace bundletest;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::size_t index(int x, int y) { return std::size_t(y) * kWidth + x; }

// A picture as cairo's native ARGB words (premultiplied; every opaque pixel is plain colour).
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t at(int x, int y) const { return argb[std::size_t(y) * width + x]; }
};

Pixels copyOf(cairo_surface_t* surface) {
  Pixels p;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return p;
  p.width = cairo_image_surface_get_width(surface), p.height = cairo_image_surface_get_height(surface);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(copy);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(copy);
  const unsigned char* data = cairo_image_surface_get_data(copy);
  const int stride = cairo_image_surface_get_stride(copy);
  p.argb.resize(std::size_t(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    std::copy_n(reinterpret_cast<const std::uint32_t*>(data + y * stride), p.width, &p.argb[std::size_t(y) * p.width]);
  cairo_surface_destroy(copy);
  return p;
}

Pixels readPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  Pixels p = copyOf(s);
  cairo_surface_destroy(s);
  return p;
}

// The design canvas drawn by the map's code, on a surface like artgen's.
Pixels drawCanvas(cairo_format_t format, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s = cairo_image_surface_create(format, kWidth, kHeight);
  cairo_t* cr = cairo_create(s);
  draw(cr);
  cairo_destroy(cr);
  Pixels p = copyOf(s);
  cairo_surface_destroy(s);
  return p;
}

// The patch is drawn by the background's own code on the same canvas: to the last bit.
bool sameColour(std::uint32_t a, std::uint32_t b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

// Where a loop's lowest row lays its picture: unscaled, upright and opaque, or not at all.
struct Ground {
  int x = 0, y = 0;                // design position of the region's top-left corner
  int u = 0, v = 0, w = 0, h = 0;  // the region on the atlas page
};

// Every pixel the sleeper of `animal` touches, as the map draws it.
std::vector<bool> sleeperInk(const std::string& animal) {
  const Pixels ink = drawCanvas(CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) { art::choiceSleeper(cr, animal); });
  std::vector<bool> touched(ink.argb.size());
  for (std::size_t i = 0; i < touched.size(); ++i) touched[i] = (ink.argb[i] >> 24) != 0;
  return touched;
}

class ChoiceBundlePatch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_background = new Pixels(readPng(kAssets + "/choiceMenu/assets/choiceAnimalsBG.png"));
    s_page = new Pixels(readPng(folder() + "/parts.png"));
  }
  static void TearDownTestSuite() {
    delete s_background, delete s_page;
    s_background = s_page = nullptr;
  }
  static std::string folder() { return kAssets + "/choiceMenu/bundle"; }

  // The lowest row of the loop's first frame as a ground; every frame must start with it.
  static std::optional<Ground> groundOf(const json& t, std::string& why) {
    const json& first = t["frames"][0];
    if (first.empty()) return why = "the first frame draws nothing", std::nullopt;
    for (std::size_t f = 1; f < t["frames"].size(); ++f)
      if (t["frames"][f].empty() || t["frames"][f][0] != first[0])
        return why = "frame " + std::to_string(f + 1) + " does not start with the same row", std::nullopt;
    const json& row = first[0];
    const json& part = t["parts"][row[0].get<int>()];
    if (row[3] != 1 || row[4] != 1 || row[5] != 0 || row[6] != 1)
      return why = "the lowest row is scaled, turned or translucent: " + row.dump(), std::nullopt;
    const double x = row[1].get<double>() - part["pivot"][0].get<double>();
    const double y = row[2].get<double>() - part["pivot"][1].get<double>();
    if (x != std::floor(x) || y != std::floor(y)) return why = "the lowest row sits between pixels", std::nullopt;
    const json atlas = readJson(folder() + "/parts.atlas.json");
    for (const auto& r : atlas["regions"])
      if (r["name"] == part["region"])
        return Ground{int(x), int(y), r["x"], r["y"], r["width"], r["height"]};
    return why = "no region " + part["region"].dump(), std::nullopt;
  }

  // The ground's pixel over design point (x, y); clear outside the region.
  static std::uint32_t groundAt(const Ground& g, int x, int y) {
    const int u = x - g.x, v = y - g.y;
    if (u < 0 || v < 0 || u >= g.w || v >= g.h) return 0;
    return s_page->at(g.u + u, g.v + v);
  }

  static inline Pixels* s_background = nullptr;
  static inline Pixels* s_page = nullptr;
};

TEST_F(ChoiceBundlePatch, EveryFrameOfEachAwakeLoopLaysTheBackgroundWithoutItsSleeperUnderIt) {
  ASSERT_EQ(s_background->width, kWidth);
  ASSERT_GT(s_page->width, 0);
  Frames frames(folder());
  for (const auto& [animal, name] : wantedTimelines("choiceMenu")) {
    SCOPED_TRACE(animal + " → " + name);
    const std::vector<bool> ink = sleeperInk(animal);
    const Pixels without =
        drawCanvas(CAIRO_FORMAT_RGB24, [&](cairo_t* cr) { art::choiceSceneWithout(cr, art::CANVAS, animal); });
    int shownAsleep = 0;
    for (std::size_t i = 0; i < ink.size(); ++i)
      shownAsleep += ink[i] && !sameColour(s_background->argb[i], without.argb[i]);
    ASSERT_GT(shownAsleep, 500) << "the background shows no sleeper of this animal";

    std::string why;
    const std::optional<Ground> ground = groundOf(frames.timeline(name), why);
    ASSERT_TRUE(ground) << why;
    int peeking = 0, wrongColour = 0, seams = 0;
    std::ostringstream first;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = index(x, y);
        const std::uint32_t g = groundAt(*ground, x, y), alpha = g >> 24;
        if (ink[i] && alpha != 0xFF) {
          if (peeking++ == 0) first << "the sleeper shows at " << x << ", " << y << "; ";
        } else if (ink[i] && !sameColour(g, without.argb[i])) {
          if (wrongColour++ == 0) first << "not the map without the sleeper at " << x << ", " << y << "; ";
        } else if (!ink[i] && alpha != 0 && (alpha != 0xFF || !sameColour(g, s_background->argb[i]))) {
          if (seams++ == 0) first << "differs from the background at " << x << ", " << y << "; ";
        }
      }
    EXPECT_EQ(peeking + wrongColour + seams, 0)
            << first.str() << peeking << " sleeper pixels uncovered, " << wrongColour << " of the wrong colour, " << seams
        << " that differ from the background";
  }
}

// The completed loops lie one above the other in list order. A patch that reached another
// animal would paint that one asleep again over its own awake loop, or cut into the awake
// animal drawn below it: every patch keeps clear of every other sleeper and awake animal.
TEST_F(ChoiceBundlePatch, NoLoopsPatchReachesAnotherAnimal) {
  Frames frames(folder());
  struct Loop {
    std::string animal;
    std::vector<bool> ink;
    std::optional<Ground> ground;
    std::vector<bool> awake;  // the boxes of every row above the ground, in every frame
  };
  std::vector<Loop> loops;
  for (const auto& [animal, name] : wantedTimelines("choiceMenu")) {
    Loop loop{animal, sleeperInk(animal), std::nullopt, std::vector<bool>(index(0, kHeight))};
    const json t = frames.timeline(name);
    std::string why;
    loop.ground = groundOf(t, why);
    ASSERT_TRUE(loop.ground) << name << ": " << why;
    for (const auto& frame : t["frames"])
      for (std::size_t r = 1; r < frame.size(); ++r) {
        if (frame[r][6].get<double>() <= 0) continue;
        const Rect box = frames.box(t, frame[r]);
        for (int y = std::max(0, int(std::floor(box.y))); y < std::min(kHeight, int(std::ceil(box.y + box.h))); ++y)
          for (int x = std::max(0, int(std::floor(box.x))); x < std::min(kWidth, int(std::ceil(box.x + box.w))); ++x)
            loop.awake[index(x, y)] = true;
      }
    loops.push_back(std::move(loop));
  }
  for (const Loop& a : loops) {
    const Ground& g = *a.ground;
    for (const Loop& b : loops) {
      if (&a == &b) continue;
      int onSleeper = 0, onAwake = 0;
      for (int y = std::max(0, g.y); y < std::min(kHeight, g.y + g.h); ++y)
        for (int x = std::max(0, g.x); x < std::min(kWidth, g.x + g.w); ++x) {
          if ((groundAt(g, x, y) >> 24) == 0) continue;
          onSleeper += b.ink[index(x, y)];
          onAwake += b.awake[index(x, y)];
        }
      EXPECT_EQ(onSleeper, 0) << a.animal << "'s patch covers " << onSleeper << " pixels of the sleeping " << b.animal;
      EXPECT_EQ(onAwake, 0) << a.animal << "'s patch covers " << onAwake << " pixels of the awake " << b.animal;
    }
  }
}

}  // namespace

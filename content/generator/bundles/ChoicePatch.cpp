#include "ChoicePatch.h"

#include <algorithm>
#include <functional>

#include "art/Backdrops.h"

namespace bundlegen {
namespace {

constexpr int kWidth = static_cast<int>(art::CANVAS.x1), kHeight = static_cast<int>(art::CANVAS.y1);

// The whole design canvas drawn afresh, as artgen draws the background picture.
cairo_surface_t* drawCanvas(cairo_format_t format, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(format, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

// The pixels within kMargin of one that the sleeper touches at all, in the box around them.
struct Footprint {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<unsigned char> covered;  // row after row over the box
  bool at(int u, int v) const { return covered[std::size_t(v) * width + u]; }
};

Footprint footprint(const std::string& animal) {
  cairo_surface_t* ink = drawCanvas(CAIRO_FORMAT_A8, [&](cairo_t* cr) { art::choiceSleeper(cr, animal); });
  const unsigned char* data = cairo_image_surface_get_data(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (data[y * stride + x]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  Footprint f;
  if (x1 >= 0) {
    constexpr int r = ChoicePatch::kMargin;
    f.x = std::max(0, x0 - r), f.y = std::max(0, y0 - r);
    f.width = std::min(kWidth - 1, x1 + r) - f.x + 1, f.height = std::min(kHeight - 1, y1 + r) - f.y + 1;
    // A square of 2 r + 1 pixels around every touched one.
    f.covered.resize(std::size_t(f.width) * f.height);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        if (!data[y * stride + x]) continue;
        for (int v = std::max(0, y - r - f.y); v <= std::min(f.height - 1, y + r - f.y); ++v)
          for (int u = std::max(0, x - r - f.x); u <= std::min(f.width - 1, x + r - f.x); ++u)
            f.covered[std::size_t(v) * f.width + u] = 1;
      }
  }
  cairo_surface_destroy(ink);
  return f;
}

}  // namespace

ChoicePatch choicePatch(const std::string& animal) {
  const Footprint f = footprint(animal);
  if (f.covered.empty()) return {};
  ChoicePatch patch;
  patch.x = f.x, patch.y = f.y, patch.width = f.width, patch.height = f.height;
  // The whole canvas, unclipped: a clip would change cairo's edge coverage here and there, and
  // the patch must agree with the background to the last pixel.
  cairo_surface_t* map =
      drawCanvas(CAIRO_FORMAT_RGB24, [&](cairo_t* cr) { art::choiceSceneWithout(cr, art::CANVAS, animal); });
  const unsigned char* data = cairo_image_surface_get_data(map);
  const int stride = cairo_image_surface_get_stride(map);
  patch.pixels.resize(f.covered.size());
  for (int v = 0; v < f.height; ++v) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + (f.y + v) * stride) + f.x;
    for (int u = 0; u < f.width; ++u)
      if (f.at(u, v)) patch.pixels[std::size_t(v) * f.width + u] = 0xFF000000u | (row[u] & 0xFFFFFFu);
  }
  cairo_surface_destroy(map);
  return patch;
}

void ChoicePatch::paint(cairo_t* cr) const {
  if (empty()) return;
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  cairo_surface_t* image = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

}  // namespace bundlegen

#include "ChoicePatch.h"

#include <algorithm>
#include <functional>

#include "art/Backdrops.h"

namespace bundlegen {
namespace {

constexpr int kWidth = static_cast<int>(art::CANVAS.x1), kHeight = static_cast<int>(art::CANVAS.y1);

std::size_t at(int x, int y) { return std::size_t(y) * kWidth + x; }

// The whole design canvas drawn afresh, as artgen draws the background picture.
cairo_surface_t* drawCanvas(cairo_format_t format, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(format, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

// Whether each canvas pixel lies within kMargin of one that the sleeper touches at all.
std::vector<bool> footprint(const std::string& animal) {
  cairo_surface_t* ink = drawCanvas(CAIRO_FORMAT_A8, [&](cairo_t* cr) { art::choiceSleeper(cr, animal); });
  const unsigned char* data = cairo_image_surface_get_data(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  constexpr int r = ChoicePatch::kMargin;
  std::vector<bool> across(at(0, kHeight)), grown(across.size());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (data[y * stride + x])
        for (int k = std::max(0, x - r); k <= std::min(kWidth - 1, x + r); ++k) across[at(k, y)] = true;
  cairo_surface_destroy(ink);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (across[at(x, y)])
        for (int k = std::max(0, y - r); k <= std::min(kHeight - 1, y + r); ++k) grown[at(x, k)] = true;
  return grown;
}

}  // namespace

ChoicePatch choicePatch(const std::string& animal) {
  const std::vector<bool> covered = footprint(animal);
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (covered[at(x, y)]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return {};

  ChoicePatch patch;
  patch.x = x0, patch.y = y0, patch.width = x1 - x0 + 1, patch.height = y1 - y0 + 1;
  // The whole canvas, unclipped: a clip would change cairo's edge coverage here and there, and
  // the patch must agree with the background to the last pixel.
  cairo_surface_t* map =
      drawCanvas(CAIRO_FORMAT_RGB24, [&](cairo_t* cr) { art::choiceSceneWithout(cr, art::CANVAS, animal); });
  const unsigned char* data = cairo_image_surface_get_data(map);
  const int stride = cairo_image_surface_get_stride(map);
  patch.pixels.resize(std::size_t(patch.width) * patch.height);
  for (int y = 0; y < patch.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + (patch.y + y) * stride) + patch.x;
    for (int x = 0; x < patch.width; ++x)
      if (covered[at(patch.x + x, patch.y + y)])
        patch.pixels[std::size_t(y) * patch.width + x] = 0xFF000000u | (row[x] & 0xFFFFFFu);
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

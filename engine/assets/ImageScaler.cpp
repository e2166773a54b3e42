#include "engine/assets/ImageScaler.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace engine {

namespace {

// The filter is generic code inside pixman, some 60 ns a pixel: a full-screen picture costs
// tens of milliseconds on one thread, so big pictures are shrunk in bands of rows at once.
constexpr int PIXELS_PER_BAND = 256 * 1024;
constexpr int MAX_BANDS = 4;

int automaticBands(int width, int height) {
  const long long pixels = static_cast<long long>(width) * height;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return static_cast<int>(std::clamp<long long>(pixels / PIXELS_PER_BAND, 1, std::min(MAX_BANDS, cores)));
}

// Rows [top, bottom) of `out` from `source`: every band has pixman images of its own, so the
// threads share nothing but the source's pixels (read) and the output's pixels (disjoint rows).
// A destination pixel depends only on where it lies, so bands join without a seam.
bool shrinkRows(const SDL_Surface* source, SDL_Surface* out, int top, int bottom) {
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8b8g8r8, source->w, source->h,
                                                 static_cast<uint32_t*>(source->pixels), source->pitch);
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_a8b8g8r8, out->w, out->h, static_cast<uint32_t*>(out->pixels), out->pitch);
  bool ok = src && dst;
  if (ok) {
    const double sx = static_cast<double>(source->w) / out->w;
    const double sy = static_cast<double>(source->h) / out->h;
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
    int count = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
    ok = params && pixman_image_set_transform(src, &transform) &&
         pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    std::free(params);
    if (ok) {
      pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);  // edges average with themselves, not with black
      pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, top, 0, 0, 0, top, out->w, bottom - top);
    }
  }
  if (src) pixman_image_unref(src);
  if (dst) pixman_image_unref(dst);
  return ok;
}

}  // namespace

SDL_Point ImageScaler::storedSize(int width, int height, float scale) {
  if (!(scale > 1) || std::min(width, height) < MIN_SIDE) return {width, height};
  auto side = [scale](int n) { return std::max(1, static_cast<int>(std::lround(n / scale))); };
  return {side(width), side(height)};
}

SurfaceHandle ImageScaler::shrink(const SDL_Surface* premultiplied, int width, int height, int bands) {
  if (!premultiplied || premultiplied->format->format != SDL_PIXELFORMAT_RGBA32 || width <= 0 || height <= 0)
    return nullptr;
  SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  bands = std::clamp(bands > 0 ? bands : automaticBands(width, height), 1, height);
  std::vector<char> bandOk(static_cast<std::size_t>(bands), 0);
  auto runBand = [&](int band) {
    bandOk[static_cast<std::size_t>(band)] =
        shrinkRows(premultiplied, out.get(), height * band / bands, height * (band + 1) / bands);
  };
  std::vector<std::thread> helpers;
  for (int band = 1; band < bands; ++band) helpers.emplace_back(runBand, band);
  runBand(0);
  for (auto& helper : helpers) helper.join();
  const bool ok = std::all_of(bandOk.begin(), bandOk.end(), [](char bandDone) { return bandDone != 0; });
  return ok ? std::move(out) : nullptr;
}

}  // namespace engine

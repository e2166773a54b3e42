#include "engine/assets/ImageScaler.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

SDL_Point ImageScaler::storedSize(int width, int height, float scale) {
  if (!(scale > 1) || std::min(width, height) < MIN_SIDE) return {width, height};
  auto side = [scale](int n) { return std::max(1, static_cast<int>(std::lround(n / scale))); };
  return {side(width), side(height)};
}

SurfaceHandle ImageScaler::shrink(const SDL_Surface* premultiplied, int width, int height) {
  if (!premultiplied || premultiplied->format->format != SDL_PIXELFORMAT_RGBA32 || width <= 0 || height <= 0)
    return nullptr;
  SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  // RGBA32 is R, G, B, A in memory, which pixman names a8b8g8r8 on either byte order.
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8b8g8r8, premultiplied->w, premultiplied->h,
                                                 static_cast<uint32_t*>(premultiplied->pixels), premultiplied->pitch);
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height, static_cast<uint32_t*>(out->pixels), out->pitch);
  bool ok = src && dst;
  if (ok) {
    const double sx = static_cast<double>(premultiplied->w) / width;
    const double sy = static_cast<double>(premultiplied->h) / height;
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
      pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, width, height);
    }
  }
  if (src) pixman_image_unref(src);
  if (dst) pixman_image_unref(dst);
  return ok ? std::move(out) : nullptr;
}

}  // namespace engine

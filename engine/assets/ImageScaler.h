#pragma once
// Shrinks decoded pictures to the size they are shown at, with pixman's separable box
// filter (an area average), so a texture holds no more pixels than the screen draws.
// The rule lives here: an image of n pixels drawn at a scale factor s (n / s screen units)
// keeps round(n / s) pixels a side. Never enlarged, and images with a side under
// MIN_SIDE pixels stay as they are: they cost little, and their thin lines would blur.
#include <SDL.h>

#include "engine/assets/AssetDecoder.h"

namespace engine {

class ImageScaler {
 public:
  static constexpr int MIN_SIDE = 32;

  // The pixels to keep of a width x height image drawn at `scale`.
  static SDL_Point storedSize(int width, int height, float scale);
  // A new RGBA32 surface of width x height from premultiplied RGBA32 pixels (the filter
  // averages premultiplied colours, so transparent pixels add no dark fringe); nullptr when
  // pixman cannot make one. Safe on any thread. `bands` threads share the rows (0: by the
  // picture's size); the pixels are the same for any number of bands.
  static SurfaceHandle shrink(const SDL_Surface* premultiplied, int width, int height, int bands = 0);
};

}  // namespace engine

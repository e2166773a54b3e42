/*
 * Converts RGBA32 pixels in place between straight and premultiplied alpha, and counts the living
 * renderers that draw premultiplied ones so that preferred() can answer from any thread.
 */
#include "engine/render/PixelForm.h"

#include <atomic>

namespace engine::pixelForm {
namespace {
std::atomic<int> g_premultiplyingRenderers{0};

template <class Channel>
void eachPixel(SDL_Surface* surface, Channel channel) {
  // Null surfaces and other formats are left untouched, without an error.
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch, which can exceed four bytes per pixel.
    auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x, p += 4)
      for (int c = 0; c < 3; ++c) p[c] = channel(p[c], p[3]);
  }
}
}  // namespace

void premultiply(SDL_Surface* surface) {
  eachPixel(surface, [](unsigned v, unsigned a) { return static_cast<Uint8>((v * a + 127) / 255); });
}

void unpremultiply(SDL_Surface* surface) {
  eachPixel(surface, [](unsigned v, unsigned a) {
    if (a == 0) return Uint8{0};
    // Rounding loses a little: 200 under alpha 128 premultiplies to 100 and comes back as 199. A
    // channel above its alpha would pass 255, hence the cap.
    const unsigned straight = (v * 255 + a / 2) / a;
    return static_cast<Uint8>(straight > 255 ? 255 : straight);
  });
}

void convert(SDL_Surface* surface, PixelForm from, PixelForm to) {
  if (from == to) return;
  if (to == PixelForm::Premultiplied) premultiply(surface);
  else unpremultiply(surface);
}

PixelForm preferred() { return g_premultiplyingRenderers.load() > 0 ? PixelForm::Premultiplied : PixelForm::Straight; }
void rendererMade(PixelForm drawn) {
  if (drawn == PixelForm::Premultiplied) ++g_premultiplyingRenderers;
}
// Must get the same form as rendererMade did, or the count drifts.
void rendererGone(PixelForm drawn) {
  if (drawn == PixelForm::Premultiplied) --g_premultiplyingRenderers;
}

}  // namespace engine::pixelForm

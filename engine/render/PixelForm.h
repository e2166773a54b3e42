#pragma once
// How RGBA pixels carry their alpha: straight (colours as painted) or premultiplied (colours
// already times alpha), and the in-place conversions between the two. Renderers that accept
// custom blend modes draw premultiplied pixels; the software renderer draws straight ones.
// Decoding prepares pixels in the form the renderers draw (preferred()), so a picture is
// converted once, on the worker that decodes it, and uploaded as it is.
#include <SDL.h>

namespace engine {

enum class PixelForm { Straight, Premultiplied };

namespace pixelForm {

// Each colour channel of an RGBA32 surface times alpha, rounded.
void premultiply(SDL_Surface* surface);
// The inverse, rounded; colours under alpha 0 become 0.
void unpremultiply(SDL_Surface* surface);
// Converts an RGBA32 surface from one form to the other in place.
void convert(SDL_Surface* surface, PixelForm from, PixelForm to);

// Premultiplied while a renderer that draws premultiplied pixels exists, else Straight.
// Any thread; renderers report themselves as they are made and destroyed.
PixelForm preferred();
void rendererMade(PixelForm drawn);
void rendererGone(PixelForm drawn);

}  // namespace pixelForm
}  // namespace engine

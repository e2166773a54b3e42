/*
 * Hands the address to SDL_OpenURL, where zero means success, and traces SDL's error text
 * otherwise.
 */
#include "engine/rating/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Trace.h"

namespace engine {

bool SdlUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  trace("[ UrlOpener ] : could not open \"" + url + "\": " + SDL_GetError());
  return false;
}

}  // namespace engine

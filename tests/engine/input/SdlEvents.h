/*
 * Builds SDL_Event values for tests to hand on as input. Each function starts from a zeroed event
 * and fills in the type and the fields its parameters name, so the rest, such as timestamps and
 * window ids, stays 0.
 */
#pragma once
// SDL events built by hand, as the platform would send them.
#include <SDL.h>

namespace sdl_events {

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the whole window
// coordinates of the mouse events below.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

inline SDL_Event window(Uint8 windowEvent) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  return e;
}

inline SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

}  // namespace sdl_events

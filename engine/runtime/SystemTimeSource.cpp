#include "engine/runtime/SystemTimeSource.h"

#include <SDL.h>

namespace engine {

std::uint64_t SystemTimeSource::milliseconds() const { return SDL_GetTicks64(); }

std::uint64_t SystemTimeSource::microseconds() const {
  static const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t counter = SDL_GetPerformanceCounter();
  // Split so the product does not overflow.
  return counter / frequency * 1000000 + counter % frequency * 1000000 / frequency;
}

}  // namespace engine
